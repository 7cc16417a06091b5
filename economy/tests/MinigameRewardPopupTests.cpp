#include "economy/presentation/MinigameRewardPopup.h"

#include <gtest/gtest.h>

#include "economy/presentation/ResultView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/ColorPresetBundle.h"
#include "ui/ObservedButton.h"

namespace minigame_reward_popup_tests {

constexpr double kStep = 0.02;

// The out-of-attempts panel goes at once without effects, and its button follows the style's third layer.
TEST(EndAttemptsViewTest, HidesAtOnceWithoutEffectsAndTakesTheThirdLayerColour) {
  testing_support::Harness h(kStep);
  h.Boot();
  engine::GameObject& go = engine::GameObject::CreateUI("EndAttempts");
  auto& view = go.AddComponent<EndAttemptsView>();
  view._adButtonBG = &engine::GameObject::CreateUI("Bg", &go.transform()).AddComponent<engine::ui::Image>();
  view._adButtonText = &engine::GameObject::CreateUI("Text", &go.transform()).AddComponent<engine::ui::Text>();
  ElementUIStylePreset style;
  style._presets = {{EElementUI::Layer3, {0.5f, 0.25f, 1, 1}}};
  view.ChangeStyle(style);
  EXPECT_EQ(view._adButtonBG->color(), (engine::Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(view._adButtonText->color(), (engine::Color{0.5f, 0.25f, 1, 1}));
  engine::Task<> hide = view.Hide(EWindowEffectsMode::WithoutEffects);
  EXPECT_TRUE(hide.IsSucceeded());
  EXPECT_FALSE(go.activeSelf());
}

// The mini-game popup restyles its two buttons and its panel with the result's scheme, keeps its own
// result container hidden, and hides every button at once.
TEST(MinigameRewardPopupTest, RestylesItsButtonsAndHidesThemAll) {
  testing_support::Harness h(kStep);
  h.Boot();
  engine::GameObject& root = engine::GameObject::CreateUI("Popup");
  auto& popup = root.AddComponent<MinigameRewardPopup>();
  const auto button = [&](const char* name) {
    engine::GameObject& go = engine::GameObject::CreateUI(name, &root.transform());
    auto& box = go.AddComponent<BoxWithTextButton>();
    box._boxImage = &go.AddComponent<engine::ui::Image>();
    box._text = &engine::GameObject::CreateUI("Label", &go.transform()).AddComponent<engine::ui::Text>();
    return &box;
  };
  popup.AgainButton = button("Again");
  popup.BigCloseButton = button("BigClose");
  popup.CloseButton = button("Close");
  engine::GameObject& result = engine::Instantiate(ResultView::MakeTemplate(), &root.transform());
  popup._resultView = result.GetComponent<ResultView>();
  popup._resultView->_resultContainer->SetActive(true);
  engine::GameObject& panel = engine::GameObject::CreateUI("EndAttempts", &root.transform());
  popup._endAttemptsView = &panel.AddComponent<EndAttemptsView>();
  popup._endAttemptsView->_adButtonBG =
      &engine::GameObject::CreateUI("Bg", &panel.transform()).AddComponent<engine::ui::Image>();

  ElementUIStylePreset style;
  style._presets = {{EElementUI::Main, {1, 1, 0, 1}}, {EElementUI::Button, {0, 0.5f, 0, 1}},
                    {EElementUI::Layer3, {0, 0, 1, 1}}};
  popup.ChangeStyle(style);
  EXPECT_EQ(popup.AgainButton->_boxImage->color(), (engine::Color{0, 0.5f, 0, 1}));
  EXPECT_EQ(popup.BigCloseButton->_text->color(), (engine::Color{1, 1, 0, 1}));
  EXPECT_FALSE(popup._resultView->_resultContainer->activeSelf());
  EXPECT_EQ(popup._endAttemptsView->_adButtonBG->color(), (engine::Color{0, 0, 1, 1}));

  popup.HideAllButtons();
  h.RunFrames(2);
  EXPECT_FALSE(popup.AgainButton->gameObject().activeSelf());
  EXPECT_FALSE(popup.BigCloseButton->gameObject().activeSelf());
  EXPECT_FALSE(popup.CloseButton->gameObject().activeSelf());
  EXPECT_FALSE(panel.activeSelf());
}

}  // namespace minigame_reward_popup_tests
