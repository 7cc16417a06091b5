/*
 * Opens dialogs, toasts and hints through UserDialogs and HintTarget and checks what the player
 * would see: texts, button order, click sounds and icons. The fixture boots a harness, binds a
 * fake localization, fills the sound registry and then fetches the OverlayUI singleton, whose
 * screens the tests read directly. A scripted click goes through input and the event system to
 * whatever lies under it. The sound registry, input and screen size are global, so the destructor
 * resets them for the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "platform/MSound.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/UIScreen.h"
#include "ui/UserDialogs.h"
#include "ui/components/HintTarget.h"
#include "ui/screens/HintScreen.h"
#include "ui/screens/MessageScreen.h"
#include "ui/screens/QuickMessageScreen.h"

namespace overlay_components_tests {

// The overlay on a 1080×1920 screen with a few terms and a sound registry, tapped with scripted input.
class OverlayComponentsTest : public ::testing::Test {
 protected:
  OverlayComponentsTest() {
    engine::Input::Reset();
    engine::Screen::SetSize(1080, 1920);
    h.Boot();
    engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    localization->terms[DeviceLanguage::English] = {
        {"Main/ok", "OK"},        {"Main/success", "Done!"},
        {"Main/failure", "Oops"}, {"Main/cancel", "Cancel"},
        {"Main/yes", "Yes"},      {"Main/hint.energy", "Energy refills over time."}};
    container.Bind<ILocalization>().FromInstance(localization);
    locator = std::make_unique<ServiceLocator>(container);
    auto sounds = std::make_shared<MSound>();
    sounds->_soundRefs = {{"yes", AssetReference("sound_yes")}, {"cancel", AssetReference("sound_cancel")}};
    MSound::Init(sounds);
    // Fetched last, so that terms, locator and sounds are already registered if this call builds
    // the screens.
    overlay = &OverlayUI::inst();
  }
  ~OverlayComponentsTest() override {
    MSound::inst.reset();
    locator.reset();
    engine::Input::Reset();
    engine::Screen::Reset();
  }

  MessageScreen& Screen() const { return *overlay->messageScreen; }
  // Refers to the screen's current list, so a test calls it again after reopening a dialog instead
  // of keeping a button from the earlier opening.
  std::vector<engine::Ref<MButton_Click>>& Buttons() const { return *Screen().buttons; }
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const auto& b : Buttons()) labels.push_back(b->buttonText->text());
    return labels;
  }
  // Waits one frame beyond UIScreen::TapGuardFrames, so a screen opened just before accepts the
  // tap, then clicks at the part's transform position. The null camera suits an overlay canvas,
  // where world and screen coordinates coincide. The three frames afterwards let the click take
  // effect before the test checks it.
  void Tap(const engine::Component& part) {
    h.RunFrames(UIScreen::TapGuardFrames + 1);
    const engine::Vector2 at =
        engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, part.transform().position());
    engine::InputScript(1).Click(at);
    h.RunFrames(3);
  }

  testing_support::Harness h;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  OverlayUI* overlay = nullptr;
  // Built from localization, so it must stay declared below it: members are initialised in
  // declaration order.
  UserDialogs dialogs{localization};
  // Exists before the constructor body runs, so it also holds what set-up logs.
  engine::LogCapture log;
};

TEST_F(OverlayComponentsTest, AMessageHasNoTitleAndOneOkButtonWithoutSoundThatCloses) {
  dialogs.Message("Copied to the clipboard");
  ASSERT_TRUE(Screen().rootIsActive());
  EXPECT_EQ(Screen().titleText->text(), "");
  EXPECT_EQ(Screen().messageText->text(), "Copied to the clipboard");
  EXPECT_EQ(Labels(), std::vector<std::string>{"OK"});
  const MButton_Click& ok = *Buttons()[0];
  EXPECT_TRUE(HasFlag(ok.flags, MButtonData::Flags::IgnoreInputReceivers));
  EXPECT_FALSE(ok.clickSoundRef);
  Tap(ok);
  EXPECT_FALSE(Screen().rootIsActive());
}

TEST_F(OverlayComponentsTest, AQuestionShowsCancelThenYesWithTheirSoundsAndOnlyYesRunsTheCallback) {
  int yes = 0;
  dialogs.YesCancel("Sell the kiosk?", [&] { ++yes; });
  ASSERT_TRUE(Screen().rootIsActive());
  EXPECT_EQ(Screen().titleText->text(), "");
  EXPECT_EQ(Screen().messageText->text(), "Sell the kiosk?");
  // The taps below pick Cancel by index 0 and Yes by index 1, so a different order stops the test
  // here.
  ASSERT_EQ(Labels(), (std::vector<std::string>{"Cancel", "Yes"}));
  EXPECT_EQ(Buttons()[0]->clickSoundRef, AssetReference("sound_cancel"));
  EXPECT_EQ(Buttons()[1]->clickSoundRef, AssetReference("sound_yes"));
  for (const auto& button : Buttons())
    EXPECT_TRUE(HasFlag(button->flags, MButtonData::Flags::IgnoreInputReceivers));
  Tap(*Buttons()[0]);
  EXPECT_FALSE(Screen().rootIsActive()) << "cancel closes";
  EXPECT_EQ(yes, 0) << "and runs nothing";

  // Opened afresh because Cancel closed the first question. The count is still 0, so the final 1
  // comes from this opening alone.
  dialogs.YesCancel("Sell the kiosk?", [&] { ++yes; });
  Tap(*Buttons()[1]);
  EXPECT_FALSE(Screen().rootIsActive());
  EXPECT_EQ(yes, 1);
}

TEST_F(OverlayComponentsTest, AMissingSoundIsLoggedAndItsButtonStaysSilent) {
  // Replaces the whole map in the live registry, which leaves 'yes' without an entry. The dialog
  // still opens with both buttons.
  MSound::inst->_soundRefs = {{"cancel", AssetReference("sound_cancel")}};
  dialogs.YesCancel("Leave the raid?", [] {});
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Can't find the 'yes' sound!"));
  ASSERT_EQ(Labels(), (std::vector<std::string>{"Cancel", "Yes"}));
  EXPECT_FALSE(Buttons()[1]->clickSoundRef);
  EXPECT_EQ(Buttons()[0]->clickSoundRef, AssetReference("sound_cancel"));
}

TEST_F(OverlayComponentsTest, ToastsShowTheGivenTextOrTheirDefaultForNoneWithTheirType) {
  struct Case {
    bool success;
    // With nullopt the toast falls back to its term, "Done!" for success and "Oops" for failure; a
    // given text such as "Saved" is shown as it stands.
    std::optional<std::string> text;
    const char* shown;
  };
  const Case cases[] = {{true, std::nullopt, "Done!"},
                        {true, "", ""},
                        {true, "Saved", "Saved"},
                        {false, std::nullopt, "Oops"},
                        {false, "Offline", "Offline"}};
  QuickMessageScreen& toast = *overlay->quickMessageScreen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    c.success ? dialogs.Success(c.text) : dialogs.Failure(c.text);
    EXPECT_TRUE(overlay->IsQuickMessageShown());
    EXPECT_EQ(overlay->QuickMessageText(), c.shown);
    EXPECT_EQ(toast.iconImage->sprite(), c.success ? toast.spriteSuccess : toast.spriteFailure);
  }
}

TEST_F(OverlayComponentsTest, ATappedHintTargetOpensItsKeyedOrOwnHintUnlessDisabledOrGivenACallback) {
  auto& canvas = engine::GameObject::CreateUI("Canvas").AddComponent<engine::ui::Canvas>();
  engine::GameObject& go = engine::GameObject::CreateUI("EnergyIcon", &canvas.transform());
  go.rectTransform()->SetSizeDelta({120, 120});
  go.rectTransform()->SetAnchoredPosition({-300, 500});
  go.AddComponent<engine::ui::Image>();
  auto& target = go.AddComponent<HintTarget>();
  // The ID carries no "Main/" prefix, yet it finds the term stored as "Main/hint.energy".
  target._hintID = "hint.energy";
  HintScreen& hint = *overlay->hintScreen;
  EXPECT_EQ(target._targetRect.get(), go.rectTransform()) << "an empty target is the component's own rect";

  Tap(target);
  ASSERT_TRUE(hint.rootIsActive()) << "a tap opens the keyed hint";
  EXPECT_EQ(hint.hintText->text(), "Energy refills over time.");
  // Closed between steps, so the next rootIsActive check speaks for the next click alone.
  hint.Show(false);

  engine::ui::PointerEventData click;
  // The hint ID is still set, so this shows that the target's own text wins over the keyed one.
  // From here on OnPointerClick is called directly, without scripted input.
  target.SetText("Full in 5 min");
  target.SetArgs(HintArgs{false, 10});
  target.OnPointerClick(click);
  EXPECT_TRUE(hint.rootIsActive());
  EXPECT_EQ(hint.hintText->text(), "Full in 5 min");
  hint.Show(false);

  target.Enable(false);
  target.OnPointerClick(click);
  EXPECT_FALSE(hint.rootIsActive()) << "a disabled target ignores taps";

  int clicks = 0;
  // Undoes Enable(false), so that the absent hint below is due to the callback and not to a
  // disabled target.
  target.SetEnabled(true);
  target.SetClickCallback([&] { ++clicks; });
  target.OnPointerClick(click);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(hint.rootIsActive()) << "a callback replaces the hint";
}

}  // namespace overlay_components_tests
