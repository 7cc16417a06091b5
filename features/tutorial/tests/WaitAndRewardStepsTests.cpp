/*
 * Runs three tutorial steps against fakes: one waits for the game board, one grants a reward and
 * one follows the reward popup until it closes. The fakes expose plain fields through which a test
 * plays the part of the game or the player, and they record the calls a step makes on them. A
 * harness booted for each test advances time by seconds or frames, so a run that has to wait goes
 * on only as the test drives it. A step that fails still ends its task as succeeded; the failure
 * is read from StepFailed and from the error log, while a cancelled run ends as cancelled.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "economy/currency/CurrencyOpArgs.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/rewards/IRewardController.h"
#include "economy/rewards/RewardNode.h"
#include "engine/Event.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/tutorial/ITutorialHud.h"
#include "features/tutorial/TutorialStep_ClaimReward.h"
#include "features/tutorial/TutorialStep_WaitForRewardClaiming.h"
#include "features/tutorial/TutorialStep_WaitForVovurido.h"
#include "goals/ITutorialRewardShowStarter.h"
#include "platform/AnalyticsMechanics.h"
#include "tests/support/Harness.h"
#include "ui/tutorial/ITutorialInputAreaController.h"
#include "ui/tutorial/TutorialStepData.h"

namespace wait_and_reward_steps_tests {

// Action is left at its default, because these tests build and run the steps directly instead of
// selecting them by row.
TutorialStepData Row(std::string stepId, std::string payload = "") {
  TutorialStepData row;
  row.StepId = std::move(stepId);
  row.Payload = std::move(payload);
  return row;
}

// The HUD as the waiting step sees it; closing every window brings the board back when told to.
class Hud final : public ITutorialHud {
 public:
  bool HudExists() const override { return exists; }
  // Without a HUD there is no state, and the windows do not count as closed either. The fields
  // default to a board with no windows, so without these checks a missing HUD would look like the
  // goal already reached.
  std::optional<EGameUIState> State() const override {
    return exists ? std::optional<EGameUIState>(state) : std::nullopt;
  }
  bool AreAllWindowsClosed() const override { return exists && windowsClosed; }
  UIScreen* KioskWindow() const override { return nullptr; }
  UIScreen* WarehouseWindow() const override { return nullptr; }
  UIScreen* BusinessWindow() const override { return nullptr; }
  // The argument is recorded on each call, so a test can check both how often the windows were
  // closed and with which flag. Unless closeReturnsToBoard is set nothing else changes, which
  // keeps the fight case in its fight until the step gives up.
  void CloseAllWindows(bool triggerEvent) override {
    closes.push_back(triggerEvent);
    if (closeReturnsToBoard) {
      windowsClosed = true;
      state = EGameUIState::Vovurido;
    }
  }
  void DrawTile(bool) override {}
  void ShowUi() override {}
  void DrawQuests() override {}
  std::optional<TutorialFocusTarget> QuestDrawerFocusTarget(const std::string&, EPlaceHolder) const override {
    return std::nullopt;
  }
  IQuestScreenController* QuestScreen() const override { return nullptr; }
  IGangScreenController* GangScreen() const override { return nullptr; }
  bool GrannyThrownSinceShow() const override { return false; }
  bool IsGameReady() const override { return exists; }
  std::optional<EHeroState> HeroState() const override { return std::nullopt; }

  bool exists = true;
  EGameUIState state = EGameUIState::Vovurido;
  bool windowsClosed = true;
  bool closeReturnsToBoard = false;
  std::vector<bool> closes;
};

class WaitAndRewardStepsTest : public ::testing::Test {
 protected:
  WaitAndRewardStepsTest() { h.Boot(); }
  // The time scale is global and one case sets it to 0. Restoring it here covers a test that
  // leaves early through a failed ASSERT, which would otherwise hand a stopped clock to the next
  // test.
  ~WaitAndRewardStepsTest() override { engine::Time::SetTimeScale(1.0f); }
  testing_support::Harness h;
};

// The step ends in the same frame on the board, once the board is back within 15 s, or after closing every
// window and 5 s more, on unscaled time.
TEST_F(WaitAndRewardStepsTest, WaitingForTheBoardEndsAtOnceOrAfterClosingWindowsAndFailsAfterTwentySeconds) {
  struct Case {
    const char* name;
    bool hud;
    EGameUIState state;
    bool windowsClosed;
    bool closeReturnsToBoard;
    float timeScale;
    // Seconds from Execute to the end of the run; 0 means the run is already over when Execute
    // returns.
    double endsAt;
    bool failed;
    std::vector<bool> closes;
    // The tail of the expected log line, joined below to the warning or error text that the cases
    // share.
    const char* line;
  };
  const std::string warning = "[TutorialStep_WaitForVovurido] Not in Vovurido after 15s for step 'wait_1' (";
  const std::string error = "[TutorialStep_WaitForVovurido] Not in Vovurido after closing windows for step 'wait_1' (";
  // The fight lasts the first 15 s and the 5 s after the closing, 20 s in all, and gets there with
  // a time scale of 0. Without a HUD the step takes the same 20 s, but closing the windows is not
  // asked for.
  for (const Case& c : std::vector<Case>{
           {"on the board", true, EGameUIState::Vovurido, true, false, 1.0f, 0, false, {}, ""},
           {"a kiosk window kept open", true, EGameUIState::Tile, false, true, 1.0f, 15, false, {true},
            "state=Tile, allWindowsClosed=False), closing all windows."},
           {"a fight for 20 s with the game stopped", true, EGameUIState::Fight, true, false, 0.0f, 20, true, {true},
            "state=Fight, allWindowsClosed=True)."},
           {"no HUD", false, EGameUIState::Vovurido, true, false, 1.0f, 20, true, {}, "GameUI=null)."}}) {
    SCOPED_TRACE(c.name);
    auto hud = std::make_shared<Hud>();
    hud->exists = c.hud;
    hud->state = c.state;
    hud->windowsClosed = c.windowsClosed;
    hud->closeReturnsToBoard = c.closeReturnsToBoard;
    TutorialStep_WaitForVovurido step(hud);
    EXPECT_FALSE(step.HaveNoDelay());
    engine::Time::SetTimeScale(c.timeScale);
    engine::LogCapture log;
    engine::Task<> run = step.Execute(Row("wait_1"), {});
    if (c.endsAt > 0) {
      // The end is bracketed by 0.2 s on each side: for 15 s the run must still be open at 14.8 s
      // and be over at 15.2 s.
      h.RunFor(c.endsAt - 0.2);
      EXPECT_FALSE(run.IsCompleted());
      h.RunFor(0.4);
    }
    ASSERT_TRUE(run.IsSucceeded());
    EXPECT_EQ(step.StepFailed(), c.failed);
    EXPECT_EQ(hud->closes, c.closes);
    // A run can log the warning and still succeed, as the kiosk case does once closing its window
    // brings the board back. For a failed run only the final error is matched, not the warning.
    const std::string line = c.failed ? error + c.line : warning + c.line;
    if (c.endsAt > 0) {
      EXPECT_TRUE(log.ContainsPart(line)) << log.Dump();
    }
    if (c.failed) {
      EXPECT_TRUE(log.Contains(engine::LogType::Error, line)) << log.Dump();
    }
    if (c.endsAt == 0) {
      EXPECT_EQ(log.Size(), 0u) << log.Dump();
    }
    engine::Time::SetTimeScale(1.0f);
  }

  // The player closes the window meanwhile; a cancelled run ends with the cancellation.
  auto hud = std::make_shared<Hud>();
  // The state is the board from the start, so the open window alone keeps the step waiting.
  hud->windowsClosed = false;
  TutorialStep_WaitForVovurido step(hud);
  engine::Task<> closedByPlayer = step.Execute(Row("wait_1"), {});
  h.RunFor(3);
  // The field is set directly rather than through CloseAllWindows, so an empty list of closes
  // proves that the step closed nothing itself.
  hud->windowsClosed = true;
  h.RunFrames(2);
  EXPECT_TRUE(closedByPlayer.IsSucceeded());
  EXPECT_TRUE(hud->closes.empty());
  hud->windowsClosed = false;
  engine::CancellationTokenSource cts;
  // The same step object runs a second time, so an earlier run must leave nothing behind that ends
  // this one. The window is open again, and cancelling after 1 s therefore meets a wait in
  // progress, well before the 15 s limit.
  engine::Task<> cancelled = step.Execute(Row("wait_1"), cts.Token());
  h.RunFor(1);
  cts.Cancel();
  h.RunFrames(2);
  EXPECT_TRUE(cancelled.IsCancelled());
}

// Records the claims; holds the ids of its catalogue.
class Rewards final : public IRewardController {
 public:
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string& id) override { return catalogue.count(id) > 0; }
  // This overload and the two list ones must not be reached. They report a failure instead of
  // stopping the test, and return an empty result so that it can go on.
  RewardNodePtr Claim(const RewardContainerPtr&, const CurrencyOpArgs&, const std::vector<CurrencyOpArgs>*,
                      bool) override {
    ADD_FAILURE() << "claimed by container";
    return nullptr;
  }
  RewardNodeList Claim(const RewardContainerList&, const std::vector<CurrencyOpArgs>&, bool) override {
    ADD_FAILURE() << "claimed a list";
    return {};
  }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override {
    ADD_FAILURE() << "claimed a list of ids";
    return {};
  }
  // The one overload the step is expected to use. It returns a real node around an empty container
  // pointer, so the step gets a result without any reward having to exist.
  RewardNodePtr Claim(const std::string& rewardId, const CurrencyOpArgs& args, bool silent) override {
    claims.push_back(rewardId);
    lastArgs = args;
    lastSilent = silent;
    return std::make_shared<RewardNode>(RewardContainerPtr());
  }
  engine::Event<const RewardContainerPtr&> received;
  std::set<std::string> catalogue{"a", "RUB_S"};
  std::vector<std::string> claims;
  CurrencyOpArgs lastArgs;
  // Starts as true, so the later check for false passes only if a claim really handed over false.
  bool lastSilent = true;
};

TEST_F(WaitAndRewardStepsTest, AClaimTakesThePayloadsFirstIdAndFailsWithoutOneTheCatalogueHolds) {
  struct Case {
    const char* payload;
    const char* claimed;
  };
  // In "nope,a" the second id is in the catalogue, yet nothing is claimed: the step does not move
  // on to a later id when the first is unknown. In " ,b" the first piece is blank and names no
  // reward, and an empty payload has no piece at all.
  for (const Case& c : std::vector<Case>{{"a,b", "a"}, {" ,b", ""}, {"", ""}, {"nope,a", ""}}) {
    SCOPED_TRACE(c.payload);
    auto rewards = std::make_shared<Rewards>();
    TutorialStep_ClaimReward step(
        engine::di::Lazy<IRewardController>([rewards] { return std::static_pointer_cast<IRewardController>(rewards); }));
    EXPECT_FALSE(step.HaveNoDelay());
    engine::LogCapture log;
    engine::Task<> run = step.Execute(Row("claim_1", c.payload), {});
    ASSERT_TRUE(run.IsSucceeded()) << "the claim waits for nothing";
    const std::string claimed = c.claimed;
    EXPECT_EQ(step.StepFailed(), claimed.empty());
    if (claimed.empty()) {
      EXPECT_TRUE(rewards->claims.empty()) << "nothing granted";
      // The message carries the whole payload, not just the id that was tried, so the last case
      // logs "nope,a is not a valid reward".
      EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string(c.payload) + " is not a valid reward")) << log.Dump();
      continue;
    }
    EXPECT_EQ(rewards->claims, std::vector<std::string>{claimed});
    EXPECT_FALSE(rewards->lastSilent) << "its popup shows";
    EXPECT_EQ(rewards->lastArgs.ObjectName, std::optional<std::string>("TutorialReward"));
    // Compared as numbers, so renaming an enum member leaves the test alone while changing its
    // value breaks it.
    EXPECT_EQ(static_cast<int>(rewards->lastArgs.MechanicName), 36);
    EXPECT_EQ(static_cast<int>(rewards->lastArgs.MechanicDetail), 102);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  }
}

// The reward popup's flags, set by the test.
class Popup final : public IRewardPopupController {
 public:
  bool IsPopupOpened() const override { return opened; }
  bool IsShowInProgress() const override { return inProgress; }
  bool HasCompletedShowCycle() const override { return completed; }
  // Showing finishes at once and leaves the flags untouched; the popup's progress comes only from
  // what a test writes into them.
  engine::Task<> Show(RewardNodeList) override { co_return; }
  engine::Task<> Show(RewardNodePtr) override { co_return; }
  engine::Task<> Show(std::optional<RewardContainerList>) override { co_return; }
  engine::Task<> Show(RewardContainerPtr) override { co_return; }
  bool opened = false;
  bool inProgress = false;
  bool completed = false;
};

// The screen cover; a guided click answers when the test says.
class Cover final : public ITutorialInputAreaController {
 public:
  // Each wait gets a new completion source, so an answer given to an earlier click cannot end this
  // one. The task stays pending until the test or CancelPendingClick sets a result.
  engine::Task<bool> WaitClickToAllowedPlace(EPlaceHolder place, bool highlight, std::string) override {
    clicks.push_back(engine::Enum::ToString(place) + (highlight ? " lit" : ""));
    click = engine::TaskCompletionSource<bool>();
    return click.Task();
  }
  engine::Task<> HighlightButton(ObservedButton*) override { co_return; }
  engine::Task<> DisableDark() override {
    ++darkRemoved;
    co_return;
  }
  void Disable() override { ++disables; }
  void Enable() override { ++enables; }
  // Answers the pending click with false, the same answer as a click that was not completed. The
  // step has to tell the two apart: calling the click off because the popup started must not count
  // as a failure.
  void CancelPendingClick() override {
    ++cancelledClicks;
    click.TrySetResult(false);
  }
  engine::TaskCompletionSource<bool> click;
  std::vector<std::string> clicks;
  int enables = 0, disables = 0, darkRemoved = 0, cancelledClicks = 0;
};

class Starter final : public ITutorialRewardShowStarter {
 public:
  // The target is written even when there is none, so a caller has to go by the return value.
  bool TryGetClickTarget(EPlaceHolder& target) override {
    target = pending;
    return pending != EPlaceHolder::None;
  }
  EPlaceHolder pending = EPlaceHolder::None;
};

// Each run on a fake popup: what it meets at the start, how the popup and the player go on, and the reason
// it fails with (none for a success).
TEST_F(WaitAndRewardStepsTest, TheRewardWaitFollowsThePopupToItsCloseAndFailsWithItsFiveReasons) {
  // Shared pointers let the step's lazy dependencies and the test hold the same fakes, so a flag
  // changed during a run is seen by the step.
  struct World {
    std::shared_ptr<Popup> popup = std::make_shared<Popup>();
    std::shared_ptr<Cover> cover = std::make_shared<Cover>();
    std::shared_ptr<Starter> starter = std::make_shared<Starter>();
  };
  struct Case {
    const char* name;
    // Called before Execute and sets what the step finds at the start; play runs after it and
    // moves time and flags on.
    std::function<void(World&)> start;
    std::function<void(testing_support::Harness&, World&)> play;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"shown and closed already", [](World& w) { w.popup->completed = true; }, [](auto&, World&) {}, ""},
      {"open, closed after 30 s", [](World& w) { w.popup->opened = true; },
       [](auto& h, World& w) {
         // An open time of 30 s is longer than the 12 s allowed for opening, so the two are
         // limited separately. The completed flag stays false, which shows that an open popup
         // closing is enough for success.
         h.RunFor(30);
         w.popup->opened = false;
         h.RunFrames(2);
       },
       ""},
      {"open past 120 s", [](World& w) { w.popup->opened = true; }, [](auto& h, World&) { h.RunFor(120.5); },
       "Reward popup did not close in 120s"},
      {"nothing within 12 s", [](World&) {}, [](auto& h, World&) { h.RunFor(12.5); },
       "Reward popup did not open in 12 seconds"},
      {"loading past 60 s", [](World& w) { w.popup->inProgress = true; }, [](auto& h, World&) { h.RunFor(60.5); },
       "Reward popup still loading after 60s"},
      {"a cycle that ends without the window", [](World&) {},
       [](auto& h, World& w) {
         // Loading starts at 1 s and ends at 2 s with neither the window nor the completed flag to
         // show for it. The step must fail within two frames and not sit out the rest of the 12 s.
         h.RunFor(1);
         w.popup->inProgress = true;
         h.RunFor(1);
         w.popup->inProgress = false;
         h.RunFrames(2);
       },
       "Reward popup did not open"},
      {"the guided click not completed", [](World& w) { w.starter->pending = EPlaceHolder::GrannyDice; },
       [](auto& h, World& w) {
         h.RunFor(1);
         // A false answer ends the run within two frames, without waiting for a popup that may
         // never come.
         w.cover->click.TrySetResult(false);
         h.RunFrames(2);
       },
       "Reward show click was not completed"},
      {"the guided click, then the popup", [](World& w) { w.starter->pending = EPlaceHolder::GrannyDice; },
       [](auto& h, World& w) {
         h.RunFor(1);
         w.cover->click.TrySetResult(true);
         w.popup->inProgress = true;
         h.RunFor(1);
         // Both flags change with no frame between them. A frame that saw neither loading nor an
         // open window would look like the earlier case of a cycle that ended without one.
         w.popup->inProgress = false;
         w.popup->opened = true;
         h.RunFor(5);
         w.popup->opened = false;
         w.popup->completed = true;
         h.RunFrames(2);
       },
       ""},
      {"the popup starting while the click is pending", [](World& w) { w.starter->pending = EPlaceHolder::GrannyDice; },
       [](auto& h, World& w) {
         h.RunFor(1);
         // The click is never answered here; the popup opening is what moves the step on.
         w.popup->opened = true;
         h.RunFor(1);
         w.popup->opened = false;
         h.RunFrames(2);
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets new fakes and a new step, while the harness and its clock run on from one
    // case to the next. The limits therefore have to count from Execute and not from the boot.
    World w;
    const engine::di::Lazy<IRewardPopupController> popup(
        [p = w.popup] { return std::static_pointer_cast<IRewardPopupController>(p); });
    TutorialStep_WaitForRewardClaiming step{
        popup,
        engine::di::Lazy<ITutorialInputAreaController>(
            [v = w.cover] { return std::static_pointer_cast<ITutorialInputAreaController>(v); }),
        engine::di::Lazy<engine::di::List<ITutorialRewardShowStarter>>([s = w.starter] {
          // The null entry comes first on purpose: the step has to pass over it to reach the real
          // starter.
          return engine::di::List<ITutorialRewardShowStarter>{nullptr, s};
        })};
    EXPECT_FALSE(step.HaveNoDelay());
    c.start(w);
    engine::LogCapture log;
    engine::Task<> run = step.Execute(Row("claim_1"), {});
    c.play(h, w);
    ASSERT_TRUE(run.IsSucceeded()) << log.Dump();
    const std::string reason = c.reason;
    EXPECT_EQ(step.StepFailed(), !reason.empty());
    EXPECT_EQ(w.cover->disables, reason.empty() ? 0 : 1) << "a failure lifts the cover";
    // The number in the log is the popup's address as seen through its interface. The cast comes
    // first because a base pointer need not equal the address of the whole object.
    const std::string number =
        std::to_string(reinterpret_cast<std::uintptr_t>(static_cast<IRewardPopupController*>(w.popup.get())));
    EXPECT_TRUE(log.ContainsPart("TutorialStep_WaitForRewardClaiming.Execute watching ctrl#" + number + ", "))
        << log.Dump();
    if (!reason.empty()) {
      const auto flag = [](bool value) { return value ? "True" : "False"; };
      // The flags are read after the run has ended. That works because no failing case changes one
      // after the step has given up, so they still hold what was logged.
      EXPECT_TRUE(log.Contains(engine::LogType::Error,
                               "[TutorialStep_WaitForRewardClaiming] " + reason + " for step 'claim_1'. ctrl#" + number +
                                   " IsPopupOpened=" + flag(w.popup->opened) + " IsShowInProgress=" +
                                   flag(w.popup->inProgress) + " HasCompletedShowCycle=" + flag(w.popup->completed)))
          << log.Dump();
    }
    // The case whose click fails is left out, so nothing is fixed here about how often its cover
    // was enabled or its highlight removed.
    if (w.starter->pending != EPlaceHolder::None && reason != "Reward show click was not completed") {
      EXPECT_EQ(w.cover->clicks, std::vector<std::string>{"GrannyDice lit"});
      EXPECT_EQ(w.cover->enables, 2) << "the cover is back over the screen after the click";
      // A click that ends first takes the highlight away; a popup that starts first calls the click off.
      const bool popupFirst = std::string(c.name) == "the popup starting while the click is pending";
      EXPECT_EQ(w.cover->cancelledClicks, popupFirst ? 1 : 0);
      EXPECT_EQ(w.cover->darkRemoved, popupFirst ? 0 : 1);
    }
  }
}

}  // namespace wait_and_reward_steps_tests
