/*
 * Boots the whole game against the in-process backend functions and follows a gift from the inbox
 * file to its claim. The first test runs the backend check and the claim through the controllers
 * themselves; the second lets a start find the gift and claims it by tapping the screen's button.
 * Both read the inbox file back afterwards, so a claim counts only once the backend's own list has
 * changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/EItemType.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "features/remoterewards/IBackendRewardsSyncController.h"
#include "features/remoterewards/IRemoteRewardsController.h"
#include "features/remoterewards/IRemoteRewardsScreenController.h"
#include "features/remoterewards/RemoteRewardsScreenController.h"
#include "features/remoterewards/RemoteRewardsScreenView.h"
#include "platform/signin/IStoreAuthenticationController.h"
#include "sdk/cloud/Functions.h"
#include "sdk/core/LocalStore.h"

namespace backend_gifts_in_game_test {

using Strings = std::vector<std::string>;

// The booted game's backend check over the sdk's in-process functions, whose inbox a tester fills.
class BackendGiftsInGameTest : public BootedGameRuns {
 protected:
  // Replaces the whole inbox rather than adding to it. The folder is created first so that the
  // write does not depend on an earlier run having made it.
  static void PutInInbox(const Strings& ids) {
    engine::fs::CreateDirectory(sdk::LocalStore::Folder());
    engine::fs::WriteAllText(sdk::cloud::LocalFunctions::InboxPath(),
                             engine::json::Write(engine::Json{{"issuedRewards", ids}}));
  }
  // Reads the file rather than asking the game, which shows what the backend still holds after a
  // claim.
  static Strings Inbox() {
    const engine::Json inbox =
        engine::json::Parse(engine::fs::ReadAllText(sdk::cloud::LocalFunctions::InboxPath()));
    return inbox.at("issuedRewards").get<Strings>();
  }
};

TEST_F(BackendGiftsInGameTest, AGiftInTheBackendsInboxIsKeptForTheGiftScreenAndItsClaimEmptiesTheInbox) {
  // The second launch is the classic start that signs in.
  Quit(*Boot(start));
  auto h = Boot(start + engine::TimeSpan::FromHours(1));
  const auto signIn = Service<IStoreAuthenticationController>();
  ASSERT_TRUE(signIn);
  ASSERT_TRUE(h->RunUntil([&] { return signIn->IsSignedIn(); }, 600));

  // The first entry packs two ids into one string: split at the comma it gives RUB_S and
  // not_a_reward, the latter is dropped as unknown, and USD_S follows, leaving two rewards in
  // inbox order.
  PutInInbox({"RUB_S, not_a_reward", "USD_S"});
  engine::LogCapture log;
  const auto sync = Service<IBackendRewardsSyncController>();
  const auto rewards = Service<IRemoteRewardsController>();
  ASSERT_TRUE(sync && rewards);
  engine::Task<> run = sync->SyncAsync();
  ASSERT_TRUE(h->PumpRealTime([&] { return run.IsCompleted(); }, 10)) << log.Dump();
  run.Result();
  ASSERT_TRUE(rewards->IssuedRewards()) << log.Dump();
  EXPECT_EQ(*rewards->IssuedRewards(), (Strings{"RUB_S", "USD_S"}));
  // The log line carries the entries as they came, so the unknown id still shows here although the
  // issued list has lost it.
  EXPECT_TRUE(log.Contains(
      "[BackendRewardsSyncController] Backend Check - IssuedRewards: RUB_S, not_a_reward, USD_S"))
      << log.Dump();

  // The gift screen's claim sends the backend's own entries, which the inbox then no longer holds.
  engine::Task<> claim = rewards->ClaimRewards();
  ASSERT_TRUE(h->PumpRealTime([&] { return claim.IsCompleted(); }, 10));
  claim.Result();
  EXPECT_FALSE(rewards->IssuedRewards());
  EXPECT_TRUE(Inbox().empty());
  EXPECT_TRUE(log.Contains("Backend Check - Successfully claimed 2 rewards")) << log.Dump();
  Quit(*h);
}

TEST_F(BackendGiftsInGameTest, AGiftWaitingAtTheStartShowsItsScreenOnTheBoardAndItsButtonGrantsItOnce) {
  Quit(*Boot(start));
  // Filled between the two launches, so the gift is already waiting when the second one starts.
  PutInInbox({"RUB_S"});
  engine::LogCapture log;
  auto h = Boot(start + engine::TimeSpan::FromHours(1));
  auto* screen = dynamic_cast<RemoteRewardsScreenController*>(Service<IRemoteRewardsScreenController>().get());
  ASSERT_TRUE(screen);
  // The view may not exist yet, hence the null check first. Negated further down, it accepts both
  // a hidden view and a missing one as closed.
  const auto shown = [screen] { return screen->ScreenView() && screen->ScreenView()->IsShown(); };
  ASSERT_TRUE(h->PumpRealTime(shown, 60)) << log.Dump();
  // Read with the screen already up and before the taps, so the difference below covers the claim
  // and not what the start itself paid.
  const std::int64_t before = Economy::Get(EItemType::RUB).amount;

  // Two taps: the second lands while the first waits for the backend.
  Tap(*h, *screen->ScreenView()->_buttonGetReward);
  Tap(*h, *screen->ScreenView()->_buttonGetReward);
  ASSERT_TRUE(h->PumpRealTime([&] { return !shown(); }, 10)) << log.Dump();
  const std::int64_t granted = Economy::Get(EItemType::RUB).amount - before;
  EXPECT_GT(granted, 0);
  EXPECT_TRUE(Inbox().empty());
  EXPECT_TRUE(log.Contains("Backend Check - Successfully claimed 1 rewards")) << log.Dump();
  Quit(*h);
  // The save is read after quitting and must agree with the balance seen in play.
  EXPECT_EQ(SavedAmount(ReadSave("EconomyModel"), EItemType::RUB), before + granted);
  EXPECT_TRUE(ReadSave("RemoteRewardsModel").at("GrantedRewards").empty());

  // The next start has no gift waiting: no screen.
  auto next = Boot(start + engine::TimeSpan::FromHours(2));
  next->RunFor(3);
  auto* again = dynamic_cast<RemoteRewardsScreenController*>(Service<IRemoteRewardsScreenController>().get());
  ASSERT_TRUE(again);
  // Stricter than a hidden screen: after three seconds of play no view may exist.
  EXPECT_FALSE(again->ScreenView());
  Quit(*next);
}

}  // namespace backend_gifts_in_game_test
