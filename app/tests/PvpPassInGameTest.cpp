#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "app/tests/PvpScreenRuns.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/PvpWidgetController.h"
#include "features/liveops/pvp/ui/PvpScreenView.h"
#include "features/passes/dromakpass/ui/DromakPassRewardView.h"
#include "features/passes/pvppass/IPvpPassController.h"
#include "features/passes/pvppass/ui/PvpPassTabView.h"
#include "ui/modal/BattlepassPremiumSelectionSubview.h"

namespace pvp_pass_in_game_test {

template <class T>
std::shared_ptr<T> PvpPassService() {
  auto* locator = ServiceLocator::Instance();
  return locator ? locator->Get<T>() : nullptr;
}
std::shared_ptr<IPvpPassController> Pass() { return PvpPassService<IPvpPassController>(); }
std::shared_ptr<IPvpPointsController> Points() { return PvpPassService<IPvpPointsController>(); }
// The pass has set up its save record.
bool Started() {
  const auto pass = Pass();
  return pass && pass->GetLines().size() == 2;
}
engine::Json PassOf(const engine::Json& passes) {
  for (const engine::Json& pass : passes["BattlePassModels"])
    if (pass["Id"] == "PvpPassController") return pass;
  return engine::Json();
}
bool Bought(testing_support::Harness& h, engine::Task<bool>& purchase) {
  return h.PumpRealTime([&] { return purchase.IsCompleted(); }, 10) && purchase.Result();
}

// The whole game over the shipped PvP pass tables during the always-running "pvp_season": season points
// fill the pass, the store sells its passes, and the saves keep it.
class PvpPassInGameTest : public BootedGameRuns {};

TEST_F(PvpPassInGameTest, SeasonPointsFillThePassAndThePassesBoughtInTheStoreUnlockAndBoostIt) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    ASSERT_TRUE(h->RunUntil(Started, 600)) << log.Dump();
    // Twenty shared levels and the season's two of its own.
    EXPECT_EQ(Pass()->MaxLevel(), 22);
    EXPECT_EQ(Pass()->CurrentLevel(), 0);
    EXPECT_EQ(Pass()->NextLevelProgress(), 100);
    EXPECT_FALSE(Pass()->HasPass());
    EXPECT_EQ(Pass()->GetPremiumShopData().Sku, "pvppass_regular");
    EXPECT_FLOAT_EQ(Points()->RewardMultiplier(), 1.0f);

    Points()->Add(250);
    EXPECT_EQ(Pass()->Progress(), 250);
    EXPECT_EQ(Pass()->CurrentLevel(), 2);
    EXPECT_TRUE(Pass()->CanClaimReward());
    const std::int32_t rubles = Economy::Get(EItemType::RUB).amount;
    EXPECT_TRUE(Pass()->TryClaimReward(0, 0));
    EXPECT_GT(Economy::Get(EItemType::RUB).amount, rubles);
    EXPECT_FALSE(Pass()->TryClaimReward(0, 1)) << "the premium line is locked";

    std::vector<std::string> journal;
    engine::Task<bool> regular = Pass()->TryUnlockPassAsync([&](bool outcome) {
      journal.push_back(outcome ? "bought" : "not bought");
    });
    ASSERT_TRUE(Bought(*h, regular)) << log.Dump();
    EXPECT_EQ(journal, std::vector<std::string>{"bought"});
    EXPECT_TRUE(Pass()->HasPass());
    EXPECT_FALSE(Pass()->HasPassPlus());
    EXPECT_FLOAT_EQ(Points()->RewardMultiplier(), 1.0f);

    engine::Task<bool> upgrade = Pass()->TryUpgradeToPassPlusAsync(nullptr);
    ASSERT_TRUE(Bought(*h, upgrade)) << log.Dump();
    EXPECT_TRUE(Pass()->HasPassPlus());
    // The plus adds its start points once and boosts the points fights give.
    EXPECT_EQ(Points()->Total(), 350);
    EXPECT_EQ(Pass()->Progress(), 350);
    EXPECT_FLOAT_EQ(Points()->RewardMultiplier(), 1.5f);
    EXPECT_EQ(Points()->Multiplied(10), 15);
    EXPECT_EQ(Pass()->GetPassPlusBoostPercent(), 50);

    Pass()->ClaimAllRewards();
    EXPECT_FALSE(Pass()->CanClaimReward());
    h->RunFor(2);
    Quit(*h);
  }
  {
    const engine::Json pass = PassOf(ReadSave("BattlePassesModel"));
    ASSERT_TRUE(pass.is_object());
    EXPECT_EQ(pass["Progress"], 350);
    ASSERT_EQ(pass["Lines"].size(), 2u);
    ASSERT_EQ(pass["Lines"][0]["Rewards"].size(), 22u);
    EXPECT_EQ(pass["Lines"][1]["IsUnlocked"], true);
    // 100, 211 and 332 points are reached; the fourth level is not.
    for (int level = 0; level < 4; ++level) {
      SCOPED_TRACE(level);
      EXPECT_EQ(pass["Lines"][0]["Rewards"][level]["IsClaimed"], level < 3);
      EXPECT_EQ(pass["Lines"][1]["Rewards"][level]["IsClaimed"], level < 3);
    }
    const engine::Json pvp = ReadSave("PvpEventModel");
    EXPECT_EQ(pvp["PointsTotal"], 350);
    EXPECT_EQ(pvp["PassHasPlus"], true);
    EXPECT_EQ(pvp["PassLastEventId"], "pvp_season");
  }
  {
    // The next launch goes on with the same pass.
    auto h = Boot(start + engine::TimeSpan::FromHours(1));
    ASSERT_TRUE(h->RunUntil(Started, 600)) << log.Dump();
    EXPECT_EQ(Pass()->Progress(), 350);
    EXPECT_TRUE(Pass()->HasPassPlus());
    EXPECT_FLOAT_EQ(Points()->RewardMultiplier(), 1.5f);
    Quit(*h);
  }
}

// The PvP screen's Pass tab, reached from the HUD's PvP button as a player does: its cells show the reached
// levels, a tap on a ready cell claims it, and the premium button opens the choice of the passes.
TEST_F(PvpPassInGameTest, ThePvpScreensPassTabShowsTheLevelsClaimsACellAndOffersThePasses) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil(Started, 600)) << log.Dump();
  Points()->Add(250);
  const auto widget = PvpPassService<PvpWidgetController>();
  ASSERT_TRUE(h->RunUntil([&] { return widget->View() && widget->View()->IsVisible(); }, 60 * 30)) << log.Dump();
  widget->View()->button->onClick.Invoke();
  ASSERT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h)) << log.Dump();
  PvpScreenView* screen = pvp_screen_runs::Screen()->View();
  ASSERT_TRUE(screen->PassTab()) << "the screen holds the pass's page";
  const PvpScreenTabEntry* entry = screen->Entry(EPvpScreenTab::Pass);
  ASSERT_TRUE(entry && entry->Button);
  ASSERT_TRUE(entry->Button->interactable()) << "the Pass tab is open while the pass is part of the game";
  entry->Button->onClick.Invoke();
  h->RunFrames(3);
  EXPECT_EQ(screen->SelectedTab(), EPvpScreenTab::Pass);

  PvpPassTabView& tab = *screen->PassTab();
  ASSERT_EQ(tab.FreeCells().size(), 22u);
  // Every level of both lines holds a reward, drawn with its icon: no cell is an empty square.
  for (const auto* cells : {&tab.FreeCells(), &tab.PremiumCells()})
    for (const auto& cell : *cells)
      EXPECT_TRUE(cell && cell->_rewardImage && cell->_rewardImage->sprite())
          << "level " << (cell ? cell->LevelNumber() : -1);
  using S = DromakPass::ERewardState;
  EXPECT_EQ(tab.FreeCells()[0]->RewardState(), S::ReadyToClaim);
  EXPECT_EQ(tab.FreeCells()[1]->RewardState(), S::ReadyToClaim);
  EXPECT_EQ(tab.FreeCells()[2]->RewardState(), S::NotReached);
  EXPECT_EQ(tab.PremiumCells()[0]->RewardState(), S::Locked);
  const std::int32_t rubles = Economy::Get(EItemType::RUB).amount;
  tab.FreeCells()[0]->_claimButton->onClick.Invoke();
  h->RunFrames(3);
  EXPECT_GT(Economy::Get(EItemType::RUB).amount, rubles) << log.Dump();
  EXPECT_EQ(tab.FreeCells()[0]->RewardState(), S::Claimed);
  EXPECT_EQ(tab.FreeCells()[1]->RewardState(), S::ReadyToClaim);

  ASSERT_TRUE(tab._premiumButton && tab._premiumButton->gameObject().activeInHierarchy());
  tab._premiumButton->onClick.Invoke();
  EXPECT_TRUE(h->RunUntil([&] { return tab.PremiumSelectionView()->gameObject().activeInHierarchy(); }, 120))
      << "without a pass the button offers the choice of the passes";
  pvp_screen_runs::TapClose(*h);
  Quit(*h);
}

// The season runs for two days of the calendar; the next one starts a day after it ends.
class PvpPassSeasonInGameTest : public CopiedDataBootTest {
 protected:
  PvpPassSeasonInGameTest() {
    const std::string path = (folder / "config" / "EventsCalendar.json").string();
    std::string calendar = engine::fs::ReadAllText(path);
    const std::string always =
        R"({"PeriodId": "pvp_s1", "EventId": "pvp_season", "Conditions": "", "StartDate": "", "EndDate": "", "EventNonStartM": 0})";
    const std::size_t at = calendar.find(always);
    EXPECT_NE(at, std::string::npos);
    calendar.replace(
        at, always.size(),
        R"({"PeriodId": "pvp_s1", "EventId": "pvp_season", "Conditions": "", "StartDate": "2026-03-09T00:00:00", "EndDate": "2026-03-11T00:00:00", "EventNonStartM": 0},)"
        R"({"PeriodId": "pvp_s2", "EventId": "pvp_season", "Conditions": "", "StartDate": "2026-03-12T00:00:00", "EndDate": "2026-03-20T00:00:00", "EventNonStartM": 0})");
    engine::fs::WriteAllText(path, calendar);
  }
};

TEST_F(PvpPassSeasonInGameTest, TheSeasonsEndHandsOutTheReachedRewardsAndTheNextSeasonStartsThePassOver) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return Started() && PvpPassService<IPvpRunController>()->IsRunActive(); }, 600))
      << log.Dump();
  Points()->Add(250);
  ASSERT_EQ(Pass()->CurrentLevel(), 2);
  const std::int32_t rubles = Economy::Get(EItemType::RUB).amount;

  // Past the season's end: its reached free rewards come in one box, the premium ones stay locked.
  h->AdvanceRealTime(engine::TimeSpan::FromHours(13).TotalSeconds());
  ASSERT_TRUE(h->RunUntil([] { return !PvpPassService<IPvpRunController>()->IsRunActive(); }, 600)) << log.Dump();
  h->RunFrames(5);
  EXPECT_GT(Economy::Get(EItemType::RUB).amount, rubles);
  EXPECT_FALSE(Pass()->CanClaimReward());
  const std::vector<BattlePassLineModel> lines = Pass()->GetLines();
  EXPECT_TRUE(lines[0]._rewards.at(1)._isClaimed);
  EXPECT_FALSE(lines[1]._rewards.at(0)._isClaimed);

  // The next season: the points and the pass start over.
  h->AdvanceRealTime(engine::TimeSpan::FromDays(1).TotalSeconds());
  ASSERT_TRUE(h->RunUntil([] { return PvpPassService<IPvpRunController>()->IsRunActive(); }, 600)) << log.Dump();
  h->RunFrames(5);
  EXPECT_EQ(Pass()->Progress(), 0);
  EXPECT_FALSE(Pass()->GetLines()[0]._rewards.at(0)._isClaimed);
  Quit(*h);
  const engine::Json pass = PassOf(ReadSave("BattlePassesModel"));
  EXPECT_EQ(pass["Progress"], 0);
  EXPECT_EQ(pass["Lines"][0]["Rewards"][0]["IsClaimed"], false);
}

}  // namespace pvp_pass_in_game_test
