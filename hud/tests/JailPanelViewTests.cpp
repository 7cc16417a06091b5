/*
 * Runs a jail panel through its public calls and checks the texts, animator states and camera
 * position each call leaves behind. The fixture boots the harness, registers the localization,
 * makes the locator over the container and builds the panel last, so the tests start from a
 * complete setup. Game time moves only where a test runs the harness, which lets a check made
 * right after a call tell an instant effect from a delayed one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ServiceLocator.h"
#include "economy/currency/Currency.h"
#include "engine/animation/Animator.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "hud/JailPanelView.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "worldmap/camera/BoardCameraRig.h"
#include "worldmap/camera/GameCamera.h"
#include "worldmap/camera/IBoardCameraHero.h"

namespace jail_panel_view_tests {

// The jail panel as the HUD template builds it, with the three fail texts in English.
class JailPanelViewTest : public ::testing::Test {
 protected:
  JailPanelViewTest() {
    h.Boot();
    localization->terms[DeviceLanguage::English] = {{"Main/jail.fail.step.1", "first"},
                                                    {"Main/jail.fail.step.2", "second"},
                                                    {"Main/jail.fail.step.3", "third"}};
    container.BindInstance(std::static_pointer_cast<ILocalization>(localization));
    locator = std::make_unique<ServiceLocator>(container);
    panel = &JailPanelView::Build(engine::GameObject::CreateUI("hud").transform());
  }

  static bool Playing(const engine::Ref<engine::Animator>& animator, const char* state) {
    return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }

  // Members are destroyed in reverse order, so the locator goes before the container it was made
  // from, and the harness outlives both.
  testing_support::Harness h;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  // Not owned: it points at the component built under the "hud" object.
  JailPanelView* panel = nullptr;
};

TEST_F(JailPanelViewTest, TheFailTextFollowsTheStepAndAStepOutsideOneToThreeShowsTheFirst) {
  struct Case {
    int step;
    std::string text;
  } cases[] = {{1, "first"}, {2, "second"}, {3, "third"}, {0, "first"}, {7, "first"}, {-2, "first"}};
  // Step 0 comes right after "third", so its "first" proves a fallback that writes the text, not
  // one that leaves the old text standing.
  for (const auto& c : cases) {
    panel->PlayJailFailPopup(c.step);
    EXPECT_EQ(panel->_jailFailedAdditionalText->text(), c.text) << c.step;
    EXPECT_EQ(panel->_jailFailedAdditionalDoubleText->text(), c.text) << c.step;
    EXPECT_TRUE(Playing(panel->_jailPopupAnimator, JailPanelView::AnimJailFailState));
    h.RunFor(0.2);
  }

  // Without the optional text only the popup plays.
  panel->_jailFailedAdditionalText = nullptr;
  // The loop left the animator in the fail state; the success popup moves it away, so the last
  // check proves the fail call switched it back.
  panel->PlayJailSuccessPopup();
  panel->PlayJailFailPopup(2);
  // The last case wrote "first" and step 2 would give "second", so an unchanged text shows that
  // neither text is written.
  EXPECT_EQ(panel->_jailFailedAdditionalDoubleText->text(), "first");
  EXPECT_TRUE(Playing(panel->_jailPopupAnimator, JailPanelView::AnimJailFailState));
}

TEST_F(JailPanelViewTest, ThePanelSlidesInAndOutAndShowsTheAttemptsLeftOfTheirMaximum) {
  panel->ShowJail();
  EXPECT_TRUE(Playing(panel->_mainAnimator, JailPanelView::ShowJailState));
  panel->SetJailAttempts(2, 3);
  EXPECT_EQ(panel->_jailAttemptsText->text(), "2/3");
  h.RunFor(0.5);
  EXPECT_TRUE(panel->transform().Find("Body")->gameObject().activeInHierarchy());
  panel->HideJail();
  EXPECT_TRUE(Playing(panel->_mainAnimator, JailPanelView::HideJailState));
  h.RunFor(0.5);
  EXPECT_FALSE(panel->transform().Find("Body")->gameObject().activeInHierarchy());
  EXPECT_EQ(panel->_jailAttemptsText->text(), "2/3") << "kept until the next call";
}

// The hero the board camera aims at, standing still.
struct StandingHero : IBoardCameraHero {
  engine::Vector3 at;
  engine::Vector3 CameraTargetPosition() const override { return at; }
  bool IsWalking() const override { return false; }
};

TEST_F(JailPanelViewTest, ShowingThePanelHoldsTheBoardCameraOnTheHeroAndHidingItFreesIt) {
  GameCamera& camera = BoardCameraRig::Build(BoardCameraSettings{});
  StandingHero hero;
  hero.at = {2, 0, -3};
  camera.SetHero(&hero);
  camera.Init();
  // Starts the camera away from the hero, so the position check passes only if ShowJail moves it.
  // No frame runs in between, so the move must be immediate.
  camera.SetPosition({-4, 0, 5}, false);
  panel->ShowJail();
  EXPECT_FALSE(camera.InputEnabled);
  const engine::Vector3 at = camera.transform().position();
  EXPECT_NEAR(at.x, 2, 1e-4f);
  EXPECT_NEAR(at.z, -3, 1e-4f);
  panel->HideJail();
  EXPECT_TRUE(camera.InputEnabled);
}

TEST_F(JailPanelViewTest, ThePaidPriceShowsOneSecondOfGameTimeAfterTheCall) {
  auto pay = panel->PayJailPrice(Currency(EItemType::RUB, 500));
  // Stops short of the full second, so a price shown too early is caught.
  h.RunFor(0.9);
  EXPECT_FALSE(pay.IsCompleted());
  EXPECT_EQ(panel->_jailPriceText->text(), "");
  EXPECT_FALSE(Playing(panel->_jailPriceAnimator, JailPanelView::AnimJailPayState));
  h.RunUntil([&] { return pay.IsCompleted(); });
  EXPECT_FALSE(pay.IsFailed());
  // The roubles' dark icon, untinted, at half size.
  const std::string expected = R"(-500<voffset=0.14em><size=50%><sprite name="RUB" ></size>)";
  EXPECT_EQ(panel->_jailPriceText->text(), expected);
  EXPECT_EQ(panel->_jailPriceDoubleText->text(), expected);
  EXPECT_TRUE(Playing(panel->_jailPriceAnimator, JailPanelView::AnimJailPayState));
}

}  // namespace jail_panel_view_tests
