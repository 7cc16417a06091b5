/*
 * Checks the two ways in which the previous season's rewards are handed out: a show started by the
 * queue, and a watcher started by Initialize that acts after a minute on the board. Both draw on
 * the pending flag of the fake pass, which the first hand-out clears, so the way that comes second
 * finds nothing. The fake popup opens and closes by the unscaled clock, and the harness moves that
 * clock on, so the tests can measure how long a show or a wait lasts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/presentation/IRewardPopupController.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "features/passes/dromakpass/BpPreviousSeasonRewardsAutoShowController.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "startup/foundation/IPlatformController.h"
#include "tests/support/Harness.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"

namespace dromak_pass_previous_season_tests {

// The pass as the hand-out reads it: old rewards pending or not, and how often they were handed out.
class Pass final : public IDromakPassController {
 public:
  std::int32_t Progress() const override { return 0; }
  std::int32_t CurrentLevel() const override { return 1; }
  bool HasRegularPass() const override { return false; }
  bool HasPremiumPass() const override { return false; }
  bool IsUnlocked() const override { return true; }
  bool WasButtonTooltipShown() const override { return false; }
  void MarkButtonTooltipShown() override {}
  void Initialize() override {}
  void AddBPexp(std::int32_t) override {}
  bool TryClaimReward(std::pair<std::int32_t, std::int32_t>) override { return false; }
  void ClaimAllRewards() override {}
  std::vector<BattlePassLineModel> GetDromakPassLines() const override { return {}; }
  bool CanClaimReward() const override { return false; }
  engine::Task<bool> TryUnlockPremiumAsync(std::function<void(bool)>) override { return engine::Task<bool>::FromResult(false); }
  engine::Task<bool> TryUnlockPassPlusAsync(std::function<void(bool)>) override { return engine::Task<bool>::FromResult(false); }
  engine::Task<bool> TryUnlockUpgradeAsync(std::function<void(bool)>) override { return engine::Task<bool>::FromResult(false); }
  ShopData GetPremiumShopData() const override { return {}; }
  ShopData GetPassPlusShopData() const override { return {}; }
  ShopData GetUpgradeShopData() const override { return {}; }
  std::int32_t GetPassPlusExpBonus() const override { return 0; }
  std::int32_t GetPassPlusExpBoostPercent() const override { return 0; }
  bool HasActiveSeason() const override { return true; }
  engine::TimeSpan GetTimeUntilSeasonEnd() const override { return engine::TimeSpan::Zero(); }
  bool TryBuyLevel(std::int32_t&) override { return false; }
  bool CanBuyLevel(std::int32_t&) const override { return false; }
  bool TryGetBuyLevelCost(std::int32_t&) const override { return false; }
  std::pair<std::optional<std::string>, std::optional<std::string>> GetNextLevelRewardIds() const override { return {}; }
  std::int32_t GetInfiniteRewardCount() const override { return 0; }
  std::int32_t GetInfiniteRewardProgress() const override { return 0; }
  std::int32_t GetInfiniteRewardRequired() const override { return 0; }
  std::string GetInfiniteRewardId() const override { return {}; }
  std::int32_t GetClaimedInfiniteRewardsCount() const override { return 0; }
  void ClaimInfiniteRewards() override {}
  bool HasPreviousSeasonRewardsToShow() const override { return pending; }
  // Clears the flag before counting, so a second call without new rewards returns false and leaves
  // the count alone. The count therefore holds successful hand-outs, not attempts.
  bool TryShowPreviousSeasonRewards() override {
    if (!pending) return false;
    pending = false;
    ++handOuts;
    return true;
  }
  engine::Event<>& OnProgressChanged() override { return progressChanged; }
  engine::Event<>& OnLevelUp() override { return levelUp; }
  engine::Event<>& OnPreviousSeasonRewardsBecameAvailable() override { return previous; }
  void CheckSeason() override {}

  bool pending = false;
  int handOuts = 0;
  engine::Event<> progressChanged, levelUp, previous;
};

// A reward popup that is open from `openAt` to `closeAt` seconds of unscaled time after `start`; it never
// opens while `openAt` is negative.
class Popup final : public IRewardPopupController {
 public:
  bool IsPopupOpened() const override {
    // The window includes its start and excludes its end. With 2 and 10 the popup is closed at
    // 1.9, open at 2 and at 9.9, and closed again at 10.
    const double t = engine::Time::unscaledTimeAsDouble() - start;
    return openAt >= 0 && t >= openAt && t < closeAt;
  }
  bool IsShowInProgress() const override { return IsPopupOpened(); }
  bool HasCompletedShowCycle() const override { return false; }
  // Showing does nothing here: the popup's state follows from the times a test sets, not from a
  // call to any of these overloads.
  engine::Task<> Show(RewardNodeList) override { co_return; }
  engine::Task<> Show(RewardNodePtr) override { co_return; }
  engine::Task<> Show(std::optional<RewardContainerList>) override { co_return; }
  engine::Task<> Show(RewardContainerPtr) override { co_return; }

  // Zero point of both times. A test that uses them sets it to the current time first, as the
  // clock need not start at zero.
  double start = 0;
  double openAt = -1;
  double closeAt = 0;
};

// The screen state as a field that a test changes directly. No change event is offered, so new
// states are seen only by asking again.
class Hud final : public IHudState {
 public:
  bool IsGameReady() const override { return true; }
  bool HudExists() const override { return true; }
  // The parameter hides the field of the same name, so the field needs the explicit this.
  bool IsState(EGameUIState state) const override { return state == this->state; }
  engine::Event<EGameUIState>* StateChanged() override { return nullptr; }
  engine::Object* HudObject() const override { return nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
  // Starts on the state the tests treat as the board, so a test that leaves it alone has the
  // minute running from Initialize.
  EGameUIState state = EGameUIState::Vovurido;
};

// Reports the user data as ready from the start, so start-up holds nothing back in these tests.
class Platform final : public IPlatformController {
 public:
  void OpenBlackBoxValveEarly() override {}
  engine::Task<> Initialization() override { co_return; }
  void FlushStartupBlackBox(bool) override {}
  void MarkUserDataReady(std::string_view) override {}
  bool UserDataIsReady() const override { return true; }
};

// No pass screen was ever loaded.
class NoViews final : public IViewProvider {
 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override { co_return nullptr; }
  engine::Task<engine::Component*> GetByReference(Request, AssetReference) override { co_return nullptr; }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

class PreviousSeasonTest : public ::testing::Test {
 protected:
  // Wraps a ready object as a lazy dependency. The callback holds its own shared pointer, which
  // keeps alive the objects made inline in Make, and it returns the same instance each time, so
  // changes a test makes to the HUD reach the controller.
  template <class T>
  static engine::di::Lazy<T> LazyOf(std::shared_ptr<T> value) {
    return engine::di::Lazy<T>([value] { return value; });
  }
  // Builds the controller on the fixture's pass, popup and HUD, which tests go on changing
  // afterwards. Initialize is left to the test: without it just the queue show is exercised, with
  // it the watcher runs too.
  std::unique_ptr<BpPreviousSeasonRewardsAutoShowController> Make() {
    return std::make_unique<BpPreviousSeasonRewardsAutoShowController>(
        pass, popup, LazyOf<IHudState>(hud), LazyOf<IPlatformController>(std::make_shared<Platform>()),
        LazyOf<IViewProvider>(std::make_shared<NoViews>()));
  }
  double Now() const { return engine::Time::unscaledTimeAsDouble(); }

  testing_support::Harness harness;
  std::shared_ptr<Pass> pass = std::make_shared<Pass>();
  std::shared_ptr<Popup> popup = std::make_shared<Popup>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
};

struct ShowCase {
  const char* name;
  bool pending;
  double openAt;   // negative: the popup never opens
  double closeAt;
  bool shown;
  double endsAfter;  // seconds of unscaled time until the show completes
};

// Joins the common fixture with the table of cases, so each case gets its own pass, popup and
// clock start.
class PreviousSeasonShowTest : public PreviousSeasonTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(PreviousSeasonShowTest, TheShowHandsTheRewardsOutAndWaitsForThePopupAtMostFiveSecondsToOpen) {
  const ShowCase& c = GetParam();
  pass->pending = c.pending;
  // Taken just before the show begins, so the popup's times and the measured length of the show
  // count from the same moment.
  popup->start = Now();
  popup->openAt = c.openAt;
  popup->closeAt = c.closeAt;
  auto show = Make();
  engine::Task<bool> shown = show->ShowAutoAsync();
  ASSERT_TRUE(harness.RunUntil([&] { return shown.IsCompleted(); }, 2000));
  // The answer tells whether rewards were handed out, not whether the popup was seen: the case
  // whose popup never opens still expects true.
  EXPECT_EQ(shown.Result(), c.shown);
  EXPECT_NEAR(Now() - popup->start, c.endsAfter, 0.05);
  EXPECT_EQ(pass->handOuts, c.pending ? 1 : 0);
}

// In the first case the popup is open from 0 to 100, yet the show ends at once with false, because
// nothing is pending. In the second it opens at 2, within the five seconds allowed, and the show
// ends when it closes at 10. In the third the wait gives up at 5. The names become part of the
// test names, so they must be plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviousSeasonShowTest,
    ::testing::Values(ShowCase{"NothingPending", false, 0, 100, false, 0},
                      ShowCase{"OpenAtTwoClosedAtTen", true, 2, 10, true, 10},
                      ShowCase{"NeverOpens", true, -1, 0, true, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreviousSeasonTest, TheSeasonChangeIsAnnouncedWithAnEmptyTypeUntilDisposed) {
  auto show = Make();
  EXPECT_EQ(show->FeatureId(), "BpPreviousSeasonRewards");
  EXPECT_EQ(show->Type(), "");
  std::vector<std::string> announced;
  show->OnBecameAvailable().Subscribe([&](const std::string& type) { announced.push_back(type); });
  // The announcement arrives inside the raise itself, so it is checked without running a frame.
  pass->previous.Raise();
  EXPECT_EQ(announced, std::vector<std::string>{""});
  show->Dispose();
  // Raised once more after Dispose: the list must stay at one entry, which shows that the
  // controller no longer listens to the pass.
  pass->previous.Raise();
  EXPECT_EQ(announced.size(), 1u);
}

// Without a queue row the rewards are handed out 60 s after the board shows them pending, once; a queue
// show that comes later finds nothing and answers false.
TEST_F(PreviousSeasonTest, RewardsTheQueueLeavesPendingAreHandedOutOnceAMinuteAfterTheBoardShowsThem) {
  pass->pending = true;
  hud->state = EGameUIState::Fight;
  auto show = Make();
  show->Initialize();
  // Longer than the whole minute, so time spent away from the board is shown not to count.
  harness.RunFor(90);
  EXPECT_EQ(pass->handOuts, 0) << "not on the board";

  hud->state = EGameUIState::Vovurido;
  // The minute is measured from this change of state. Had the 90 seconds in the fight counted, the
  // hand-out would come at once.
  const double boardAt = Now();
  ASSERT_TRUE(harness.RunUntil([&] { return pass->handOuts > 0; }, 5000));
  EXPECT_NEAR(Now() - boardAt, 60, 0.1);
  // More than another full minute on the board, enough for a second hand-out to show up if the
  // watcher repeated itself.
  harness.RunFor(70);
  EXPECT_EQ(pass->handOuts, 1);

  // With nothing pending the show completes within the call, so no frame is run before its result
  // is read.
  engine::Task<bool> late = show->ShowAutoAsync();
  ASSERT_TRUE(late.IsCompleted());
  EXPECT_FALSE(late.Result());

  // A later change-over in the same run is handed out again, once.
  pass->pending = true;
  // The wait starts afresh for the new rewards: 60 seconds, with one more as margin.
  harness.RunFor(61);
  EXPECT_EQ(pass->handOuts, 2);
}

TEST_F(PreviousSeasonTest, AQueueShowWithinTheMinuteLeavesTheWatcherNothingAndDisposeStopsIt) {
  pass->pending = true;
  auto show = Make();
  show->Initialize();
  harness.RunFor(10);
  // Comes ten seconds into the watcher's minute and clears the pending flag. The popup keeps its
  // default times and never opens, so this show ends by its five-second limit.
  engine::Task<bool> queued = show->ShowAutoAsync();
  // Brings the total to 90 seconds, past the moment when the watcher would have acted on rewards
  // still pending.
  harness.RunFor(80);
  ASSERT_TRUE(queued.IsCompleted());
  EXPECT_TRUE(queued.Result());
  EXPECT_EQ(pass->handOuts, 1);

  show->Dispose();
  // New rewards on the board would be due within the next 70 seconds, so an unchanged count shows
  // that the watcher has stopped.
  pass->pending = true;
  harness.RunFor(70);
  EXPECT_EQ(pass->handOuts, 1);
}

}  // namespace dromak_pass_previous_season_tests
