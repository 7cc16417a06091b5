#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "app/StdinConsole.h"
#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/console/StdinFrontEnd.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "sdk/store/PaymentChannel.h"

namespace dromak_pass_in_game_test {

// The whole game over the shipped pass tables: the pass starts once the game is ready, BPexp gains become
// progress and levels, and a later season hands the old rewards out and starts over.
class DromakPassInGameTest : public BootedGameRuns {
 protected:
  // The saved pass of `id`; null when there is none.
  static engine::Json PassOf(const engine::Json& passes, const std::string& id) {
    for (const engine::Json& pass : passes["BattlePassModels"])
      if (pass["Id"] == id) return pass;
    return engine::Json();
  }
  static std::shared_ptr<IDromakPassController> Pass() {
    return ServiceLocator::Instance()->Get<IDromakPassController>();
  }
  // The pass has started: its save entry exists.
  static bool Started() {
    auto pass = Pass();
    return pass && !pass->GetDromakPassLines().empty();
  }

};

TEST_F(DromakPassInGameTest, GainsBecomeProgressAcrossRestartsAndTheNextSeasonHandsTheOldRewardsOut) {
  {
    auto h = Boot(start);
    ASSERT_TRUE(h->RunUntil(Started, 600));
    EXPECT_EQ(Pass()->Progress(), 0);
    EXPECT_FALSE(Pass()->HasRegularPass());
    EXPECT_EQ(Pass()->GetPremiumShopData().Sku, "dromakpass_regular");
    {
      // The player cancels the store's payment: nothing is unlocked.
      auto* store = dynamic_cast<sdk::store::LocalPaymentChannel*>(
          ServiceLocator::Instance()->Get<sdk::store::IPaymentChannel>().get());
      ASSERT_TRUE(store);
      store->Settings().autoAnswer = sdk::store::PurchaseAnswer::Cancel;
      engine::LogCapture log;
      std::vector<bool> outcomes;
      engine::Task<bool> bought = Pass()->TryUnlockPremiumAsync([&](bool outcome) { outcomes.push_back(outcome); });
      ASSERT_TRUE(h->PumpRealTime([&] { return bought.IsCompleted(); }, 10));
      EXPECT_FALSE(bought.Result());
      EXPECT_EQ(outcomes, std::vector<bool>{false});
      EXPECT_FALSE(Pass()->HasRegularPass());
      EXPECT_TRUE(log.ContainsPart("dromakpass_regular not bought: Cancelled")) << log.Dump();
    }
    Economy::Add(CurrencyContainer::BPexp(150));
    EXPECT_EQ(Pass()->Progress(), 150);
    EXPECT_EQ(Pass()->CurrentLevel(), 1);
    EXPECT_TRUE(Pass()->CanClaimReward());
    h->RunFor(2);
    Quit(*h);
  }
  {
    const engine::Json passes = ReadSave("BattlePassesModel");
    EXPECT_EQ(passes["Version"], "1.37.0");
    // The weekly calendar and the PvP pass keep their own passes beside it.
    ASSERT_EQ(passes["BattlePassModels"].size(), 3u) << engine::json::Write(passes);
    const engine::Json pass = PassOf(passes, "DromakPassController");
    EXPECT_EQ(pass["Id"], "DromakPassController");
    EXPECT_EQ(pass["Progress"], 150);
    ASSERT_EQ(pass["Lines"].size(), 2u);
    EXPECT_EQ(pass["Lines"][0]["Rewards"].size(), 30u);
    EXPECT_EQ(pass["Lines"][0]["IsUnlocked"], true);
    EXPECT_EQ(pass["Lines"][1]["IsUnlocked"], false);
    EXPECT_EQ(ReadSave("DromakPassSavingModel")["LastSeasonEventId"], "dromakpass_2026_q1");
  }
  {
    // The balance held from the last run is the starting point, not a gain.
    auto h = Boot(start.AddHours(1));
    ASSERT_TRUE(h->RunUntil(Started, 600));
    EXPECT_EQ(Pass()->Progress(), 150);
    Quit(*h);
  }
  std::vector<std::string> passGrants;
  const auto grants = Economy::OnCurrencyAdded.Subscribe([&](EItemType type, std::int32_t, const CurrencyOpArgs& args) {
    if (args.MechanicName == EMechanicName::BP) passGrants.push_back(engine::Enum::ToString(type) + " " + args.ObjectName.value_or(""));
  });
  {
    engine::LogCapture log;
    auto h = Boot(engine::DateTime(2026, 4, 2, 9, 0, 0, 0, engine::DateTimeKind::Utc));
    ASSERT_TRUE(h->RunUntil(Started, 600));
    ASSERT_TRUE(h->RunUntil([] { return Pass()->Progress() == 0 && !Pass()->HasPreviousSeasonRewardsToShow(); }, 600))
        << log.Dump();
    h->RunFor(2);
    Quit(*h);
  }
  Economy::OnCurrencyAdded.Unsubscribe(grants);
  // The reached free reward of level 1 came in the season-end box; the locked pass line's did not.
  EXPECT_EQ(passGrants, std::vector<std::string>{"RUB 1"});
  const engine::Json pass = PassOf(ReadSave("BattlePassesModel"), "DromakPassController");
  EXPECT_EQ(pass["Progress"], 0);
  EXPECT_EQ(pass["Lines"][0]["Rewards"][0]["IsClaimed"], false);
  EXPECT_EQ(ReadSave("DromakPassSavingModel")["LastSeasonEventId"], "dromakpass_2026_q2");
}

// A pass save that cannot be read is reported alone: the pass's own save and the rest load, and the pass
// starts over in the same season.
TEST_F(DromakPassInGameTest, ABrokenPassSaveIsReportedAloneAndThePassStartsOver) {
  {
    auto h = Boot(start);
    ASSERT_TRUE(h->RunUntil(Started, 600));
    Economy::Add(CurrencyContainer::BPexp(120));
    h->RunFor(2);
    Quit(*h);
  }
  engine::fs::WriteAllText(SaveFile("BattlePassesModel"), "{ not a save");
  engine::LogCapture log;
  auto h = Boot(start.AddHours(1));
  ASSERT_TRUE(h->RunUntil(Started, 600));
  std::vector<std::string> reports;
  for (const std::string& line : log.Lines(engine::LogType::Error))
    if (line.find("повреждёнными моделями") != std::string::npos) reports.push_back(line);
  ASSERT_EQ(reports.size(), 1u) << log.Dump();
  EXPECT_TRUE(reports[0].ends_with(": BattlePassesModel")) << reports[0];
  EXPECT_EQ(Pass()->Progress(), 0);
  EXPECT_FALSE(Pass()->HasPreviousSeasonRewardsToShow());
  Economy::Add(CurrencyContainer::BPexp(30));
  EXPECT_EQ(Pass()->Progress(), 30);
  Quit(*h);
}

// The season-end command piped on standard input marks the save as the last season's; the next start finds
// the season change and the popup queue hands the reached rewards out, back on the current season.
TEST_F(DromakPassInGameTest, ASeasonEndPipedOnTheConsoleHandsTheRewardsOutAtTheNextStart) {
  {
    engine::LogCapture log;
    auto h = Boot(start);
    ASSERT_TRUE(h->RunUntil(Started, 600));
    Economy::Add(CurrencyContainer::BPexp(150));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string input = "dromakpass_season_end restart\ndromakpass_info\n";
    ASSERT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    ::close(fds[1]);
    std::vector<std::string> printed;
    auto front = app::StartStdinConsole(*h->AppContainer(), true, fds[0],
                                        [&](const std::string& line) { printed.push_back(line); });
    ASSERT_TRUE(front);
    // The reader runs on real time while the frames run on the virtual clock: a little each frame.
    ASSERT_TRUE(h->RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return h->player().HasQuit();
        },
        30 * 60))
        << log.Dump();
    front->Stop();
    ::close(fds[0]);
    EXPECT_THAT(printed, ::testing::Contains(
                             "[DromakPassCheats] season_end mode=restart last=dromakpass_2026_q1_qa_prev current=dromakpass_2026_q1"));
    EXPECT_THAT(printed, ::testing::Contains(::testing::StartsWith(
                             "[DromakPassCheats] info season=dromakpass_2026_q1 end=")));
  }
  EXPECT_EQ(ReadSave("DromakPassSavingModel")["LastSeasonEventId"], "dromakpass_2026_q1_qa_prev");
  std::vector<std::string> passGrants;
  const auto grants = Economy::OnCurrencyAdded.Subscribe([&](EItemType type, std::int32_t, const CurrencyOpArgs& args) {
    if (args.MechanicName == EMechanicName::BP) passGrants.push_back(engine::Enum::ToString(type));
  });
  {
    engine::LogCapture log;
    auto h = Boot(start.AddHours(1));
    ASSERT_TRUE(h->RunUntil(Started, 600));
    ASSERT_TRUE(h->RunUntil([] { return !Pass()->HasPreviousSeasonRewardsToShow() && Pass()->Progress() == 0; },
                            60 * 120))
        << log.Dump();
    h->RunFor(2);
    Quit(*h);
  }
  Economy::OnCurrencyAdded.Unsubscribe(grants);
  EXPECT_EQ(passGrants, std::vector<std::string>{"RUB"});
  EXPECT_EQ(ReadSave("DromakPassSavingModel")["LastSeasonEventId"], "dromakpass_2026_q1");
}

}  // namespace dromak_pass_in_game_test
