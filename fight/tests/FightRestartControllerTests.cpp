/*
 * Runs the restart offer of a lost fight from the request to its answer: the controller loads a
 * window, checks the ad permissions, shows the window and waits for a click. A claim goes to the
 * ad fake, which spends a permission and lets the real reward reopen the hero's tile on the board;
 * a close answers false. The fakes share one permission count and one board, so a test can follow
 * a click through to both. After a click a frame has to run before the request's result is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/currency/CurrencyOpArgs.h"
#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/offers/IAdPermissionController.h"
#include "features/offers/IAdRewardController.h"
#include "features/shop/IPremiumService.h"
#include "fight/FightRestartAdRewardBehavor.h"
#include "fight/FightRestartController.h"
#include "fight/IFightBoard.h"
#include "fight/IFightRestartWindow.h"
#include "tests/support/Harness.h"
#include "tests/support/ShopStubs.h"

namespace fight_restart_controller_tests {

using testing::ElementsAre;

class Window final : public IFightRestartWindow {
 public:
  engine::Event<>& OnClaimClicked() override { return claim; }
  engine::Event<>& OnCloseClicked() override { return close; }
  // The counts are kept as the text a player would read, so swapped arguments show up as "3 / 2"
  // instead of "2 / 3".
  void Show(std::int32_t available, std::int32_t total, std::int32_t banner, ETileType tileType) override {
    shown = true;
    bannerId = banner;
    counts = std::to_string(available) + " / " + std::to_string(total);
    type = tileType;
  }
  void Hide() override { shown = false; }
  engine::Event<> claim, close;
  bool shown = false;
  std::string counts;
  ETileType type = ETileType::Empty;
  // Starts at a number that no tile in these tests uses, so a banner that was never passed on
  // cannot look right.
  std::int32_t bannerId = -2;
};

// Answers the window the test gives, at once or when the test completes the load.
class WindowProvider final : public IFightRestartWindowProvider {
 public:
  // Each call counts as a load, even while an earlier one is still waiting. Sharing a load is
  // therefore left to the controller, and the counter shows whether it does.
  engine::Task<IFightRestartWindow*> GetAsync() override {
    ++loads;
    if (pending) return pending->Task();
    return engine::Task<IFightRestartWindow*>::FromResult(window);
  }
  void Release() override { ++releases; }
  IFightRestartWindow* window = nullptr;
  // Left empty, the provider answers at once. A test that fills it holds the load open and
  // completes it by hand.
  std::optional<engine::TaskCompletionSource<IFightRestartWindow*>> pending;
  int loads = 0;
  int releases = 0;
};

class Permissions final : public IAdPermissionController {
 public:
  bool HasPermission(EAdTarget) override { return status.currentAds > 0; }
  void UsePermission(EAdTarget) override {}
  void RefundPermission(EAdTarget) override {}
  void ResetPermission(EAdTarget) override {}
  void SetWatched(EAdTarget, std::int32_t) override {}
  void SetAvailable(EAdTarget, std::int32_t) override {}
  // Records what it was asked for, so a test can tell that the permissions were not consulted at
  // all.
  AdPermitionStatus GetPermissionStatus(EAdTarget target) override {
    asked.push_back(target);
    return status;
  }
  // A total of 3 with 2 left, which the window shows as "2 / 3". The expected remainders in the
  // claim cases count from this 2.
  AdPermitionStatus status{3, 2};
  std::vector<EAdTarget> asked;
};

class Premium final : public PremiumServiceStub {
 public:
  bool IsActive() const override { return active; }
  bool active = false;
};

class Board final : public IFightBoard {
 public:
  void DrawFight(bool) override {}
  // Banner 4 and the Trade type are what the window must receive, which shows that the controller
  // takes them from the hero's tile.
  std::optional<FightHeroTile> HeroTile() const override { return FightHeroTile{"T1_02", ETileType::Trade, state, 4}; }
  void ReopenHeroTile() override { ++reopened; }
  const FightData* CurrentFight() const override { return nullptr; }
  void SetHeroViewingCard(bool) override {}
  ETileState state = ETileState::Neutral;
  int reopened = 0;
};

// Spends a permission per call and, when the ad is watched (or skipped), applies the restart reward.
class AdRewards final : public IAdRewardController {
 public:
  explicit AdRewards(std::shared_ptr<Permissions> permissions, std::shared_ptr<Board> board)
      : permissions_(std::move(permissions)), reward_(std::move(board)) {}
  engine::Task<RewardContainerList> Handle(RewardContainerPtr reward, EAdTarget, bool, const CurrencyOpArgs&,
                                           float) override {
    return engine::Task<RewardContainerList>::FromResult(RewardContainerList{std::move(reward)});
  }
  engine::Task<RewardContainerList> Handle(RewardContainerList rewards, EAdTarget, bool, std::vector<CurrencyOpArgs>,
                                           float) override {
    return engine::Task<RewardContainerList>::FromResult(std::move(rewards));
  }
  // The permission is taken before the outcome is known and handed back if the ad was not watched:
  // 2 goes to 1 and back to 2. A skipped ad counts as a success, so it costs a permission as well.
  engine::Task<bool> Handle(EAdTarget target, bool shouldSkipAd) override {
    calls.push_back({target, shouldSkipAd});
    // Thrown after the call is noted but before a permission is taken, and straight out of the
    // call rather than through the returned task.
    if (fail) throw std::runtime_error("ad network broke");
    --permissions_->status.currentAds;
    const bool success = shouldSkipAd || adWatched;
    if (success)
      reward_.TakeReward();
    else if (!shouldSkipAd)
      ++permissions_->status.currentAds;
    return engine::Task<bool>::FromResult(success);
  }
  std::vector<std::pair<EAdTarget, bool>> calls;
  bool adWatched = true;
  bool fail = false;

 private:
  std::shared_ptr<Permissions> permissions_;
  FightRestartAdRewardBehavor reward_;
};

class FightRestartControllerTest : public ::testing::Test {
 protected:
  FightRestartControllerTest() {
    harness.Boot();
    provider->window = &window;
  }

  engine::LogCapture log;
  testing_support::Harness harness;
  Window window;
  // Members are initialised from top to bottom, so the permissions and the board must stand above
  // the ads, and all of them above the controller that receives them.
  std::shared_ptr<WindowProvider> provider = std::make_shared<WindowProvider>();
  std::shared_ptr<Permissions> permissions = std::make_shared<Permissions>();
  std::shared_ptr<Premium> premium = std::make_shared<Premium>();
  std::shared_ptr<Board> board = std::make_shared<Board>();
  std::shared_ptr<AdRewards> ads = std::make_shared<AdRewards>(permissions, board);
  std::shared_ptr<FightRestartController> controller =
      std::make_shared<FightRestartController>(provider, ads, permissions, premium, board);
};

TEST_F(FightRestartControllerTest, WithoutPermissionsLeftNoWindowShowsAndTheAnswerIsFalse) {
  permissions->status.currentAds = 0;
  engine::Task<bool> request = controller->RequestRestart();
  // No frame has run yet: with no permissions left the request is answered within the call itself.
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_FALSE(request.Result());
  EXPECT_FALSE(window.shown);
  EXPECT_THAT(permissions->asked, ElementsAre(EAdTarget::FightRestart));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[FightRestart] RequestRestart: Нет доступных разрешений! Возврат false"));
  EXPECT_TRUE(ads->calls.empty());
}

TEST_F(FightRestartControllerTest, WithoutAWindowTheAnswerIsFalseAndTheNextRequestLoadsAgain) {
  provider->window = nullptr;
  engine::Task<bool> first = controller->RequestRestart();
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_FALSE(first.Result());
  // The window is looked for before the permissions, so a missing window ends the request without
  // asking about them.
  EXPECT_TRUE(permissions->asked.empty());
  provider->window = &window;
  engine::Task<bool> second = controller->RequestRestart();
  // The failed load must not be remembered. If the null were kept as the answer, the count would
  // stay at 1 and the window could never appear.
  EXPECT_EQ(provider->loads, 2);
  EXPECT_TRUE(window.shown);
  EXPECT_EQ(window.counts, "2 / 3");
  EXPECT_EQ(window.type, ETileType::Trade);
  EXPECT_EQ(window.bannerId, 4) << "the banner of the hero's kiosk";
}

TEST_F(FightRestartControllerTest, ClosingTheWindowAnswersFalseAndSpendsNothing) {
  engine::Task<bool> request = controller->RequestRestart();
  ASSERT_TRUE(window.shown);
  window.close.Raise();
  window.claim.Raise();  // a later click is ignored
  // The click only marks the answer; the waiting request picks it up when the next frame runs.
  harness.RunFrames(1);
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_FALSE(request.Result());
  EXPECT_FALSE(window.shown);
  EXPECT_TRUE(ads->calls.empty());
  EXPECT_EQ(permissions->status.currentAds, 2);
  EXPECT_EQ(board->reopened, 0);
  EXPECT_TRUE(log.Contains("[FightRestart] RequestRestart: Пользователь отказался от перезапуска"));
}

// One row of the claim test. The last field is what remains of the 2 permissions each test starts
// with, so 1 means spent and 2 means refunded.
struct ClaimCase {
  const char* name;
  bool premium;
  bool adWatched;
  bool restarted;
  std::int32_t permissionsLeft;
};

// Adds the parameter to the shared fixture, so each case gets a fresh window, count of permissions
// and controller.
class FightRestartClaimTest : public FightRestartControllerTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(FightRestartClaimTest, AClaimRunsTheAdOrSkipsItForPremiumAndTheRewardReopensTheKiosk) {
  const ClaimCase& c = GetParam();
  premium->active = c.premium;
  ads->adWatched = c.adWatched;
  engine::Task<bool> request = controller->RequestRestart();
  window.claim.Raise();
  harness.RunFrames(1);
  ASSERT_TRUE(request.IsCompleted());
  EXPECT_EQ(request.Result(), c.restarted);
  // Exactly one call, with the premium state passed on as the flag to skip the ad. A premium
  // player's claim takes the same path and not a separate one.
  EXPECT_THAT(ads->calls, ElementsAre(std::pair{EAdTarget::FightRestart, c.premium}));
  EXPECT_EQ(board->reopened, c.restarted ? 1 : 0);
  EXPECT_EQ(permissions->status.currentAds, c.permissionsLeft);
  EXPECT_FALSE(window.shown);
}

// The name of a case becomes part of the test's name, where GoogleTest allows letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, FightRestartClaimTest,
                         ::testing::Values(ClaimCase{"AdWatched", false, true, true, 1},
                                           ClaimCase{"AdNotShownIsRefunded", false, false, false, 2},
                                           ClaimCase{"PremiumSkipsTheAd", true, false, true, 1}),
                         [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

TEST_F(FightRestartControllerTest, TheWindowIsKeptWhileARequestRunsAndReleasedAfterIt) {
  engine::Task<bool> request = controller->RequestRestart();
  // The window is still on screen for the open request, so this release must do nothing. Once the
  // request is answered, the same call lets the window go and the controller forgets its pointer.
  controller->ReleaseView();
  EXPECT_EQ(provider->releases, 0);
  EXPECT_EQ(controller->Window(), &window);
  window.close.Raise();
  harness.RunFrames(1);
  ASSERT_TRUE(request.IsCompleted());
  controller->ReleaseView();
  EXPECT_EQ(provider->releases, 1);
  EXPECT_EQ(controller->Window(), nullptr);
  engine::Task<bool> again = controller->RequestRestart();
  EXPECT_EQ(provider->loads, 2) << "a released window is loaded again";
}

TEST_F(FightRestartControllerTest, TwoRequestsAtOnceShareOneWindowLoad) {
  // The source is in place before either request, so the second one arrives while the first is
  // still loading. It has to join that load, which leaves the counter at 1.
  provider->pending.emplace();
  engine::Task<bool> first = controller->RequestRestart();
  engine::Task<bool> second = controller->RequestRestart();
  provider->pending->TrySetResult(&window);
  harness.RunFrames(1);
  EXPECT_EQ(provider->loads, 1);
  EXPECT_TRUE(window.shown);
}

TEST_F(FightRestartControllerTest, AFailingAdStillHidesTheWindowAndFreesItThenFailsTheRequest) {
  ads->fail = true;
  engine::Task<bool> request = controller->RequestRestart();
  window.claim.Raise();
  harness.RunFrames(1);
  ASSERT_TRUE(request.IsCompleted());
  // The task keeps the exception and throws it again when the result is read, so the caller learns
  // of the failure after the window has been hidden.
  EXPECT_THROW(request.Result(), std::runtime_error);
  EXPECT_FALSE(window.shown);
  // The release takes effect only if the failed request no longer counts as running. If the count
  // were lowered on success alone, the window would stay held for good.
  controller->ReleaseView();
  EXPECT_EQ(provider->releases, 1) << "no request is in flight any more";
}

}  // namespace fight_restart_controller_tests
