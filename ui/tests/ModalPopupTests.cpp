/*
 * Runs the modal popup service end to end: it is installed through the container, requests go in
 * through ShowModal, buttons are tapped with simulated input, and frames are run until the
 * returned task completes. One request is on screen at a time and later ones wait in a queue, so
 * several tests ask for two popups and check that a press, a forced close or a failed draw affects
 * only the first. Localization, event icons and currency visuals are test doubles, bound before
 * the installer runs. Input and screen are global state and are reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "economy/visuals/CurrencyVisualProvider.h"
#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/ModalPopupInput.h"
#include "tests/support/QaTraceLines.h"
#include "ui/IEventVisualProvider.h"
#include "ui/ModalPopupController.h"
#include "ui/items/ItemAmountView.h"
#include "ui/items/ItemCommonVisualData.h"
#include "ui/modal/AlertPopupInstaller.h"

namespace modal_popup_tests {

using testing_support::ModalPopupInput;
using Which = testing_support::ModalPopupInput::Which;

// Event icons by id: "boss" has one, any other id none.
class OneEventIcon final : public IEventVisualProvider {
 public:
  // The task is already completed when it is returned, so a popup can have its icon by the time
  // ShowModal returns, and tests check it without running a frame.
  engine::Task<std::shared_ptr<engine::Sprite>> GetEventSprite(std::string iconId) override {
    asked.push_back(iconId);
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(
        iconId == "boss" ? engine::Sprites::Get("event_boss") : nullptr);
  }
  // Ids in the order they were asked for, including those that have no icon.
  std::vector<std::string> asked;
};

// Currency visuals that answer `answer` for the amount of one type, else as when no icons load.
class ScriptedCurrencyVisuals final : public ICurrencyVisualProvider {
 public:
  engine::Task<VisualRef> GetCurrencyViewData(EItemType type, std::string amount) override {
    // This test comes before the recording, so `asked` lists only the requests that were given the
    // scripted answer. A request passed on to `none` leaves no entry there.
    if (!answer) return none.GetCurrencyViewData(type, std::move(amount));
    asked.push_back(std::string(engine::Enum::ToString(type)) + " " + amount);
    return engine::Task<VisualRef>::FromResult(answer);
  }
  // The reward overloads ignore `answer` and go to the provider without icons in both forms.
  engine::Task<VisualRef> GetCurrencyViewData(std::shared_ptr<const RewardContainer> reward) override {
    return none.GetCurrencyViewData(std::move(reward));
  }
  engine::Task<VisualListRef> GetCurrencyViewData(std::vector<std::shared_ptr<const RewardContainer>> items) override {
    return none.GetCurrencyViewData(std::move(items));
  }
  // The shipped provider without its icon set, as when the set cannot be had.
  CurrencyVisualProvider none{AssetReference(), nullptr, nullptr, nullptr};
  // Null until a test sets it, which makes the failing provider the default behaviour of the
  // fixture.
  VisualRef answer;
  std::vector<std::string> asked;
};

// The modal popup service as the game installs it, over a fake localization and scripted visuals, driven
// by scripted taps on the virtual clock.
class ModalPopupTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs. Booting the harness comes before the first
  // object is created, and the event system must exist before any tap can reach a button.
  ModalPopupTest() {
    engine::Input::Reset();
    engine::Screen::SetSize(1080, 1920);
    h.Boot();
    engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    // The two modal entries are the default button labels. The Main entries are used only when a
    // request names their key.
    auto& en = localization->terms[DeviceLanguage::English];
    en["PopupInfo/modal.ok"] = "OK";
    en["PopupInfo/modal.no"] = "No";
    en["Main/yes"] = "Yes";
    en["Main/cancel"] = "Cancel";
    en["Main/title"] = "A title";
    en["Main/desc"] = "Localized description";
    // The installer is run and the controller resolved after these bindings, so that the popup
    // service is built with the doubles.
    container.Bind<ILocalization>().FromInstance(localization);
    container.Bind<ICurrencyVisualProvider>().FromInstance(currency);
    container.Bind<IEventVisualProvider>().FromInstance(events);
    container.Install<AlertPopupInstaller>();
    popups = container.Resolve<IModalPopupController>();
    // The same object under its concrete type, needed for QueuedCount and IsShowing. The cast is
    // unchecked, so it holds only as long as the installer binds this class to the interface.
    controller = std::static_pointer_cast<ModalPopupController>(popups);
  }
  ~ModalPopupTest() override {
    // Disposed in the body, while the harness and the doubles still exist, since members are
    // destroyed only after it. Input and screen size would otherwise carry over into the next
    // test.
    container.Dispose();
    engine::Input::Reset();
    engine::Screen::Reset();
  }

  // Gives a request with nothing but plain description text. The other fields keep their defaults,
  // so a test sets only the ones it is about.
  static ModalPopupParams Text(std::string text) {
    ModalPopupParams p;
    p.DescriptionText = std::move(text);
    return p;
  }
  // Tells only that an answer has arrived, be it true or false. Tests check or wait for this
  // before they read Result.
  static bool Answered(const engine::Task<bool>& t) { return t.IsCompleted(); }

  // Declared first because `input` is constructed from it, and members are built in order of
  // declaration and destroyed in reverse.
  testing_support::Harness h;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<OneEventIcon> events = std::make_shared<OneEventIcon>();
  std::shared_ptr<ScriptedCurrencyVisuals> currency = std::make_shared<ScriptedCurrencyVisuals>();
  engine::di::Container container;
  std::shared_ptr<IModalPopupController> popups;
  std::shared_ptr<ModalPopupController> controller;
  ModalPopupInput input{h};
};

// The view exists from installation on, inactive, so a first request has only to switch it on.
// Shown gives null as long as no popup is drawn, while View finds the object even when it is
// hidden.
TEST_F(ModalPopupTest, TheViewIsHiddenUntilARequestAndLivesOnItsOwnPersistentObject) {
  ModalPopupView* view = ModalPopupInput::View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform().parent()->gameObject().name(), "ModalPopupView");
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_EQ(ModalPopupInput::Shown(), nullptr);
}

TEST_F(ModalPopupTest, RequestsOfOneFrameShowInTurnAndEachCallerGetsItsOwnAnswerAfterTheHide) {
  engine::Task<bool> first = popups->ShowModal(Text("first"), EModalViewMode::HaveChoiceMode,
                                               EModalPopupSize::OnlyDescription);
  engine::Task<bool> second = popups->ShowModal(Text("second"), EModalViewMode::OnlyConfirmMode,
                                                EModalPopupSize::TitleAndDescription);
  EXPECT_EQ(ModalPopupInput::Description(), "first");
  // The first request was drawn inside its own ShowModal call with no frame run, so only the
  // second counts as queued. The popup on screen is not part of the count.
  EXPECT_EQ(controller->QueuedCount(), 1u);
  ModalPopupView& view = *ModalPopupInput::View();
  ASSERT_TRUE(view._backGround);
  EXPECT_FLOAT_EQ(view._backGround->color().a, 0.2f) << "the dim starts light";
  // Long enough for the dim to go from 0.2 to 0.7 and stop there, so the check does not depend on
  // the curve of the fade.
  h.RunFor(0.4);
  EXPECT_FLOAT_EQ(view._backGround->color().a, 0.7f) << "and fades to its maximum";

  ASSERT_TRUE(input.Tap(Which::Cancel));
  EXPECT_FALSE(Answered(first)) << "the answer waits for the popup to hide";
  EXPECT_EQ(ModalPopupInput::Description(), "first");
  h.RunUntil([&] { return Answered(first); }, 60);
  EXPECT_FALSE(first.Result());
  // By the time the first caller has its answer the second popup is already up and off the queue,
  // yet its own task is still open.
  EXPECT_FALSE(Answered(second));
  EXPECT_EQ(ModalPopupInput::Description(), "second");
  EXPECT_EQ(controller->QueuedCount(), 0u);

  ASSERT_TRUE(input.Tap(Which::Confirm));
  h.RunUntil([&] { return Answered(second); }, 60);
  EXPECT_TRUE(second.Result());
  // The last answer can arrive before the view object is switched off, hence the extra frames
  // before checking that it is inactive.
  h.RunFrames(2);
  EXPECT_EQ(ModalPopupInput::Shown(), nullptr);
  EXPECT_FALSE(view.gameObject().activeSelf()) << "the view object is inactive with nothing on screen";
}

TEST_F(ModalPopupTest, ForceCloseDoesNothingIdleAndAnswersTheShownRequestFalseThenTheNextShows) {
  // An idle close must not be remembered either. If it were, the next request would be closed as
  // soon as it was shown.
  popups->ForceClose();
  h.RunFrames(2);
  EXPECT_FALSE(controller->IsShowing());

  engine::Task<bool> first = popups->ShowModal(Text("first"), EModalViewMode::OnlyConfirmMode,
                                               EModalPopupSize::OnlyDescription);
  engine::Task<bool> second = popups->ShowModal(Text("second"), EModalViewMode::OnlyConfirmMode,
                                                EModalPopupSize::OnlyDescription);
  h.RunFor(0.4);
  popups->ForceClose();
  // The second call falls into the hide that the first one started. Only the first request may end
  // with false, and the second must still be open and take a normal confirmation.
  popups->ForceClose();
  h.RunUntil([&] { return Answered(first); }, 60);
  EXPECT_FALSE(first.Result());
  EXPECT_FALSE(Answered(second)) << "a second forced close during the hide does not reach the next request";
  EXPECT_EQ(ModalPopupInput::Description(), "second");
  ASSERT_TRUE(input.Tap(Which::Confirm));
  h.RunUntil([&] { return Answered(second); }, 60);
  EXPECT_TRUE(second.Result());
}

// Both requests offer a choice, so a late Cancel has something to spoil: it could turn the first
// answer from true to false, or answer the second with false. The checks rule out both.
TEST_F(ModalPopupTest, ASecondPressDuringTheHideIsIgnoredAndDoesNotAnswerTheNextRequest) {
  engine::Task<bool> first = popups->ShowModal(Text("first"), EModalViewMode::HaveChoiceMode,
                                               EModalPopupSize::OnlyDescription);
  engine::Task<bool> second = popups->ShowModal(Text("second"), EModalViewMode::HaveChoiceMode,
                                                EModalPopupSize::OnlyDescription);
  ASSERT_TRUE(input.Tap(Which::Ok));
  // Fetched while the first popup is still sliding out, so this is the button of the request that
  // has already been answered by Ok.
  ObservedButton* cancel = ModalPopupInput::Button(Which::Cancel);
  ASSERT_NE(cancel, nullptr);
  // Past the button kit's 0.2 s debounce, still within the 0.3 s slide out.
  h.RunFor(0.21);
  EXPECT_FALSE(Answered(first));
  // Clicks the button directly instead of tapping the screen, so the press does not depend on
  // where the sliding popup is at that moment.
  cancel->Click();
  h.RunUntil([&] { return Answered(first); }, 60);
  EXPECT_TRUE(first.Result()) << "the first press answers";
  // A full second gives a wrongly kept press ample time to show up as an answer to the second
  // request.
  h.RunFor(1);
  EXPECT_FALSE(Answered(second)) << "the late press belonged to the first request";
  EXPECT_EQ(ModalPopupInput::Description(), "second");
  ASSERT_TRUE(input.Tap(Which::Cancel));
  h.RunUntil([&] { return Answered(second); }, 60);
  EXPECT_FALSE(second.Result());
}

TEST_F(ModalPopupTest, ButtonsFollowTheModeInEverySize) {
  struct Case {
    EModalViewMode mode;
    EModalPopupSize size;
    // Expected visibility of each button. Ok and Cancel appear together in choice mode, and
    // Confirm stands alone in the other.
    bool ok, cancel, confirm;
  };
  const Case cases[] = {
      {EModalViewMode::OnlyConfirmMode, EModalPopupSize::OnlyDescription, false, false, true},
      {EModalViewMode::HaveChoiceMode, EModalPopupSize::OnlyDescription, true, true, false},
      {EModalViewMode::OnlyConfirmMode, EModalPopupSize::TitleAndDescription, false, false, true},
      {EModalViewMode::HaveChoiceMode, EModalPopupSize::WithProgressBar, true, true, false},
      // The large size answers like the others.
      {EModalViewMode::HaveChoiceMode, EModalPopupSize::ImageAndDescription, true, true, false},
      {EModalViewMode::OnlyConfirmMode, EModalPopupSize::ImageAndDescription, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::Enum::ToString(c.mode)) + " " + engine::Enum::ToString(c.size));
    engine::Task<bool> answer = popups->ShowModal(Text("which buttons"), c.mode, c.size);
    ASSERT_NE(ModalPopupInput::Shown(), nullptr);
    EXPECT_EQ(ModalPopupInput::IsVisible(Which::Ok), c.ok);
    EXPECT_EQ(ModalPopupInput::IsVisible(Which::Cancel), c.cancel);
    EXPECT_EQ(ModalPopupInput::IsVisible(Which::Confirm), c.confirm);
    // Ok and Confirm both answer true, so the same check serves either mode. The case must be
    // answered before the loop goes on, or the next request would wait in the queue and the old
    // buttons would be examined.
    ASSERT_TRUE(input.Tap(c.ok ? Which::Ok : Which::Confirm));
    h.RunUntil([&] { return Answered(answer); }, 60);
    EXPECT_TRUE(answer.Result());
    h.RunFrames(2);
  }
}

// The three cases separate the sources of text: a description key beats plain text, plain text is
// used where there is no key, and button labels fall back to the defaults unless the request names
// its own keys.
TEST_F(ModalPopupTest, TextsComeFromKeysOverTextWithDefaultLabelsAndNoTitleWithoutItsKey) {
  struct Case {
    const char* name;
    ModalPopupParams params;
    std::string description, title, okLabel, cancelLabel;
  };
  ModalPopupParams both = Text("plain text");
  both.DescriptionKey = "Main/desc";
  ModalPopupParams titled = Text("plain text");
  titled.TitleKey = "Main/title";
  titled.ConfirmationKey = "Main/yes";
  titled.CancelationKey = "Main/cancel";
  const Case cases[] = {
      {"key wins over text", both, "Localized description", "", "OK", "No"},
      {"text alone", Text("plain text"), "plain text", "", "OK", "No"},
      {"own title and labels", titled, "plain text", "A title", "Yes", "Cancel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Task<bool> answer =
        popups->ShowModal(c.params, EModalViewMode::HaveChoiceMode, EModalPopupSize::TitleAndDescription);
    ModalSubview* shown = ModalPopupInput::Shown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->_description->text(), c.description);
    // A title that has no key is switched off as an object, not merely left blank.
    EXPECT_EQ(shown->_title->gameObject().activeSelf(), !c.title.empty());
    if (!c.title.empty()) {
      EXPECT_EQ(shown->_title->text(), c.title);
    }
    // Both confirmation labels are filled with the same text, although this mode shows only one of
    // the buttons that can confirm.
    EXPECT_EQ(shown->_confirmationText->text(), c.okLabel);
    EXPECT_EQ(shown->_confirmationTextBig->text(), c.okLabel);
    EXPECT_EQ(shown->_cancelationText->text(), c.cancelLabel);
    EXPECT_FALSE(shown->_itemAmountView->gameObject().activeSelf()) << "no amount row without an amount";
    // Closes the popup without depending on its buttons, and the wait frees the screen so that the
    // next case is drawn at once.
    popups->ForceClose();
    h.RunUntil([&] { return Answered(answer); }, 60);
  }
}

TEST_F(ModalPopupTest, AProgressPopupOpensEmptyAndUpdatesRedrawOnlyWhatIsOnScreen) {
  // An update is neither queued nor turned into a popup. It is dropped when there is nothing to
  // redraw.
  popups->UpdateModal(Text("nobody sees this"));
  EXPECT_EQ(ModalPopupInput::Shown(), nullptr) << "an update with nothing on screen changes nothing";

  ModalPopupParams params = Text("Loading the map");
  params.TitleKey = "Main/title";
  params.Progress = 0.5f;
  engine::Task<bool> answer =
      popups->ShowModal(params, EModalViewMode::OnlyConfirmMode, EModalPopupSize::WithProgressBar);
  ModalSubview* shown = ModalPopupInput::Shown();
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(shown->_progressBar);
  // The requested 0.5 is not applied on opening: the bar starts at zero and moves only with an
  // update, here to 0.75.
  EXPECT_FLOAT_EQ(shown->_progressBar->value(), 0.0f);

  ModalPopupParams update = Text("Loading the map: 75%");
  update.Progress = 0.75f;
  popups->UpdateModal(update);
  EXPECT_FLOAT_EQ(shown->_progressBar->value(), 0.75f);
  EXPECT_EQ(shown->_description->text(), "Loading the map: 75%");
  // An update replaces the whole set of parameters and is not merged into the old one, so a caller
  // that wants to keep the title has to send its key again with each progress step.
  EXPECT_FALSE(shown->_title->gameObject().activeSelf()) << "an update without a title key clears the title";
  // The same subview is redrawn in place, and the caller's task stays open, since an update is no
  // answer.
  EXPECT_EQ(ModalPopupInput::Shown(), shown);
  EXPECT_FALSE(Answered(answer));
}

TEST_F(ModalPopupTest, TheIconComesFromTheEventVisualsAndAnUnknownOneShowsNone) {
  ModalPopupParams params = Text("A boss is near");
  params.TitleKey = "Main/title";
  params.SpriteKey = "boss";
  engine::Task<bool> first =
      popups->ShowModal(params, EModalViewMode::OnlyConfirmMode, EModalPopupSize::ImageAndDescription);
  ModalSubview* shown = ModalPopupInput::Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->_iconImage->gameObject().activeSelf());
  EXPECT_EQ(shown->_iconImage->sprite(), engine::Sprites::Get("event_boss"));
  ASSERT_TRUE(input.Tap(Which::Confirm));
  h.RunUntil([&] { return Answered(first); }, 60);

  // The parameters are reused with another key. The lookup now gives null, and the icon object
  // must be switched off so that the boss sprite of the previous popup does not stay visible.
  params.SpriteKey = "unknown";
  engine::Task<bool> second =
      popups->ShowModal(params, EModalViewMode::OnlyConfirmMode, EModalPopupSize::ImageAndDescription);
  ASSERT_NE(ModalPopupInput::Shown(), nullptr);
  EXPECT_FALSE(ModalPopupInput::Shown()->_iconImage->gameObject().activeSelf());
  // Exactly one lookup for each of the two popups, in the order they were shown.
  EXPECT_EQ(events->asked, (std::vector<std::string>{"boss", "unknown"}));
}

// Values outside the enums make the drawing fail. The caller must not be left waiting, and the
// failed request must not block the screen: the one after it is shown without any frame being run
// in between.
TEST_F(ModalPopupTest, ARequestThatCannotBeDrawnIsAnsweredFalseAtOnceWithItsErrorAndTheQueueGoesOn) {
  struct Case {
    EModalViewMode mode;
    EModalPopupSize size;
    const char* error;
  };
  const Case cases[] = {
      {EModalViewMode::OnlyConfirmMode, static_cast<EModalPopupSize>(9), "ArgumentOutOfRangeException(size, 9)"},
      {static_cast<EModalViewMode>(5), EModalPopupSize::OnlyDescription, "ArgumentOutOfRangeException(mode, 5)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // A new capture for each case, so the second error cannot be matched by a message from the
    // first.
    engine::LogCapture log;
    engine::Task<bool> bad = popups->ShowModal(Text("bad"), c.mode, c.size);
    engine::Task<bool> next =
        popups->ShowModal(Text("next"), EModalViewMode::OnlyConfirmMode, EModalPopupSize::OnlyDescription);
    ASSERT_TRUE(Answered(bad));
    EXPECT_FALSE(bad.Result());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
    EXPECT_EQ(ModalPopupInput::Description(), "next");
    ASSERT_TRUE(input.Tap(Which::Confirm));
    h.RunUntil([&] { return Answered(next); }, 60);
    EXPECT_TRUE(next.Result());
    h.RunFrames(2);
  }
}

// No scripted answer is set here, so the request reaches the provider that has no icon set. The
// popup still opens with its text, only the amount row is left out, and the error in the log shows
// that the lookup was really tried.
TEST_F(ModalPopupTest, AnAmountIsDroppedWhenNoCurrencyVisualsCanBeMade) {
  engine::LogCapture log;
  ModalPopupParams params = Text("Buy for");
  params.ItemType = EItemType::USD;
  params.Amount = "25";
  engine::Task<bool> answer =
      popups->ShowModal(params, EModalViewMode::HaveChoiceMode, EModalPopupSize::OnlyDescription);
  ModalSubview* shown = ModalPopupInput::Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->_itemAmountView->gameObject().activeSelf());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "CurrencyVisualProvider: failed to load CurrencyIconBundle."));
}

TEST_F(ModalPopupTest, AnAmountShowsItsRowWithTheCurrencyIconAndAnUpdateDropsIt) {
  const auto dollar = engine::Sprites::Get("icon_usd");
  auto icons = std::make_shared<const IconMap>(IconMap{{EItemSize::Default, dollar}});
  // Setting the answer switches the double from the failing provider to scripted data, so it has
  // to be done before ShowModal asks for the visuals.
  currency->answer = std::make_shared<const ItemCommonVisualData>("Dollars", "25", icons, EItemType::USD);
  ModalPopupParams params = Text("Buy for");
  params.ItemType = EItemType::USD;
  params.Amount = "25";
  engine::Task<bool> answer =
      popups->ShowModal(params, EModalViewMode::HaveChoiceMode, EModalPopupSize::OnlyDescription);
  ModalSubview* shown = ModalPopupInput::Shown();
  ASSERT_NE(shown, nullptr);
  // The amount is passed on as the text the caller gave, together with its type, and is asked for
  // once.
  EXPECT_EQ(currency->asked, std::vector<std::string>{"USD 25"});
  ItemAmountView& row = *shown->_itemAmountView;
  ASSERT_TRUE(row.gameObject().activeSelf());
  EXPECT_EQ(row._amountRange->text(), "25");
  EXPECT_EQ(row._iconImage->sprite(), dollar);
  popups->UpdateModal(Text("Buy for less"));
  EXPECT_FALSE(row.gameObject().activeSelf()) << "an update carries no amount";
}

TEST_F(ModalPopupTest, ALinkTapCallsTheLinkActionWithItsIdAndATapBesideItDoesNothing) {
  std::vector<std::string> tapped;
  ModalPopupParams params = Text("Read the <link=\"terms\">terms of use</link> first.");
  // The action holds `tapped` by reference, so links may be tapped only while this test body is
  // running.
  params.linkAction = [&](const std::string& id) { tapped.push_back(id); };
  engine::Task<bool> answer =
      popups->ShowModal(params, EModalViewMode::OnlyConfirmMode, EModalPopupSize::OnlyDescription);
  // The points below are taken from the popup's place on screen. Taken during the slide in, they
  // would no longer match the text when the tap arrives.
  ASSERT_TRUE(h.RunUntil([] { return ModalPopupInput::Settled(); }, 120));
  const auto onLink = ModalPopupInput::DescriptionPoint("terms");
  const auto offLink = ModalPopupInput::DescriptionPoint("");
  ASSERT_TRUE(onLink && offLink);
  // The tap beside the link goes first, while the list is still empty, so a wrong call cannot be
  // confused with the right one.
  input.TapAt(*offLink);
  EXPECT_TRUE(tapped.empty());
  input.TapAt(*onLink);
  EXPECT_EQ(tapped, std::vector<std::string>{"terms"});
  // Following a link leaves the popup open: the request is still waiting for one of its buttons.
  EXPECT_FALSE(Answered(answer));
}

// With the QA trace on, a drawn popup writes its opening, named by its key, with its mode, size and the
// requests still queued (the first shows before the second is asked for), and its answer writes the closing
// under the same key. The trace's calls exist only in a build with the switch.
TEST_F(ModalPopupTest, WithTheTraceOnEachDrawnPopupWritesItsOpeningAndItsAnswer) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  // The trace switch is static, so it is reset before the test and again once the lines are
  // collected, to keep tracing out of other tests.
  QaTrace::Testing::Reset();
  QaTrace::SetEnabled(true);
  engine::LogCapture log;
  ModalPopupParams titled;
  titled.TitleKey = "Main/title";
  titled.DescriptionKey = "Main/desc";
  engine::Task<bool> first = popups->ShowModal(titled, EModalViewMode::HaveChoiceMode,
                                               EModalPopupSize::TitleAndDescription);
  engine::Task<bool> second = popups->ShowModal(Text("second"), EModalViewMode::OnlyConfirmMode,
                                                EModalPopupSize::OnlyDescription);
  ASSERT_TRUE(input.Tap(Which::Ok));
  h.RunUntil([&] { return Answered(first); }, 60);
  ASSERT_TRUE(input.Tap(Which::Confirm));
  h.RunUntil([&] { return Answered(second); }, 60);
  const std::vector<std::string> lines = testing_support::QaDetails(log.Lines(), "modal");
  QaTrace::Testing::Reset();
  // The queue count follows the order of events. The first popup opens with 0 behind it and closes
  // with 1, as the second was requested meanwhile. The second has left the queue when it opens, so
  // it logs 0 twice. With both keys given, the title's names the popup, and plain text alone gives
  // a dash.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "state=open key=Main/title mode=HaveChoiceMode size=TitleAndDescription queued=0",
                       "state=close key=Main/title result=ok queued=1",
                       "state=open key=- mode=OnlyConfirmMode size=OnlyDescription queued=0",
                       "state=close key=- result=ok queued=0",
                   }))
      << log.Dump();
}

}  // namespace modal_popup_tests
