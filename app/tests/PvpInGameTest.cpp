#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/IHeroStorage.h"
#include "core/ObjectRegistry.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "characters/DromakManager.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "features/liveops/pvp/IPvpActiveMarker.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/liveops/pvp/PvpLeastForms.h"
#include "fight/FightManager.h"
#include "fight/presentation/FightUIView.h"
#include "features/liveops/calendar/IEventsCalendarStorage.h"
#include "playerdata/ISaveCorruptionReport.h"
#include "ui/MButton.h"

namespace pvp_in_game_test {

using G = EPvpEnemyDifficulty;

class PvpInGameTest : public BootedGameRuns {
 protected:
  static std::int32_t Tickets() { return Economy::Get(EItemType::PvpTickets).amount; }
  // Plays the opened fight with the hero's card and wins it with the tester button.
  static void WinTheFight(testing_support::Harness& h, engine::LogCapture& log) {
    ASSERT_TRUE(h.RunUntil([] { return Game::gameMode == GameMode::Fight && FightManager::inst; }, 60 * 120))
        << log.Dump();
    MButton_Click* heroCard = nullptr;
    MButton_Click* startButton = nullptr;
    ASSERT_TRUE(h.PumpRealTime(
        [&] {
          return ObjectRegistry::TryGetObject("fight_dromak_-1", heroCard) && heroCard &&
                 ObjectRegistry::TryGetObject("fight_button_start", startButton) && startButton &&
                 startButton->gameObject().activeInHierarchy();
        },
        30))
        << log.Dump();
    heroCard->OnClickEvent.Invoke();
    h.RunFrames(2);
    startButton->OnClickEvent.Invoke();
    h.RunFrames(2);
    FightUIView* screen = FightUIView::inst.get();
    ASSERT_TRUE(screen && screen->winFightButton);
    screen->winFightButton->OnClickEvent.Invoke();
  }
};

// A fresh start opens the season with five opponents; a ticket fight against the first one, won in the fight
// scene, is booked and brings the player back to the PvP screen's fight tab.
TEST_F(PvpInGameTest, TheFirstLaunchStartsTheSeasonAndAWonTicketFightIsBooked) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    h->RunFrames(5);
    EXPECT_TRUE(Service<IPvpActiveMarker>());
    const auto lootboxes = Service<ILootboxDataProvider>();
    EXPECT_TRUE(lootboxes->IsAvailable(lootboxes->WithId("PvpTickets_S").get())) << "lootboxes offer PvP tickets";
    EXPECT_EQ(Service<IPvpRunStorage>()->ActiveEventId(), "pvp_season");
    EXPECT_TRUE(Service<IPvpRunController>()->IsRunActive());
    const std::vector<PvpOpponent> opponents = Service<IPvpAttackStorage>()->GetOpponents();
    ASSERT_EQ(opponents.size(), 5u) << log.Dump();
    const std::vector<G> expected{G::Green, G::Green, G::Yellow, G::Yellow, G::Red};
    for (std::size_t i = 0; i < opponents.size(); ++i) {
      EXPECT_EQ(opponents[i].Difficulty, expected[i]) << i;
      EXPECT_EQ(opponents[i].NicknameKey.rfind("Bots/", 0), 0u) << opponents[i].NicknameKey;
      EXPECT_EQ(opponents[i].MobsterIds.size(), 5u);
    }
    const std::int32_t top = DromakManager::GetMaxPlayerPower();
    EXPECT_GT(top, 0);
    // Five level-1 cards are the weakest squad the generator makes, so a new player's opponents stand at or
    // above their targets.
    for (const PvpOpponent& opponent : opponents) {
      EXPECT_GE(opponent.TeamPower, top * 6 / 10) << top;
      EXPECT_GT(opponent.TeamEdps, 0);
    }
    EXPECT_TRUE(Service<IPvpSquadStorage>()->GetSquad(EFightType::Pvp).empty());
    EXPECT_TRUE(Service<IPvpSquadStorage>()->GetSquad(EFightType::PvpDefence).empty());
    EXPECT_EQ(Service<IPvpPointsController>()->Total(), 0);
    EXPECT_EQ(Tickets(), 5);

    Service<IHeroStorage>()->SetHeroCharacter(0);
    ASSERT_TRUE(Service<IPvpFightController>()->StartFight(opponents[0].Id)) << log.Dump();
    EXPECT_EQ(Tickets(), 4);
    WinTheFight(*h, log);
    const auto screen = Service<PvpScreenUILeastForm>();
    ASSERT_TRUE(h->RunUntil([&] { return screen->LastOpenedTab().has_value(); }, 60 * 60)) << log.Dump();
    EXPECT_EQ(*screen->LastOpenedTab(), EPvpScreenTab::Fight);
    const std::vector<PvpOpponent> after = Service<IPvpAttackStorage>()->GetOpponents();
    ASSERT_EQ(after.size(), 5u);
    EXPECT_NE(after[0].Id, opponents[0].Id);
    EXPECT_EQ(after[1].Id, opponents[1].Id);
    const auto& records = Service<IPvpHistoryController>()->Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Opponent.Id, opponents[0].Id);
    EXPECT_EQ(records[0].Outcome, EPvpFightOutcome::PlayerWon);
    EXPECT_EQ(records[0].PointsEarned, 10);
    EXPECT_EQ(Service<IPvpPointsController>()->Total(), 10);

    // Without a ticket the fight is refused before the game is asked to open it.
    ASSERT_TRUE(h->RunUntil([] { return !Game::inst->IsFightRunning(); }, 60 * 30));
    Economy::Add(CurrencyContainer::Currency(Currency(EItemType::PvpTickets, -Tickets())));
    EXPECT_EQ(Tickets(), 0);
    EXPECT_FALSE(Service<IPvpFightController>()->StartFight(after[1].Id));
    EXPECT_FALSE(Game::inst->IsFightRunning());
    EXPECT_TRUE(log.ContainsPart("Not enough PvP tickets!")) << "the not-enough message is shown";
    EXPECT_EQ(Service<IPvpAttackStorage>()->PendingFightOpponentId(), "");
    Quit(*h);
  }
  const engine::Json saved = ReadSave("PvpEventModel");
  EXPECT_EQ(saved["ActiveEventId"], "pvp_season");
  EXPECT_EQ(saved["PointsTotal"], 10);
  EXPECT_EQ(saved["History"][0]["PointsEarned"], 10);
  EXPECT_EQ(saved["PendingFightOpponentId"], "");
}

// A run that ends inside a ticket fight gives the ticket back at the next launch, with no record or points.
TEST_F(PvpInGameTest, AFightTheRunEndedInsideIsRefundedAtTheNextLaunch) {
  engine::LogCapture log;
  std::string fought;
  {
    auto h = Boot(start);
    h->RunFrames(5);
    Service<IHeroStorage>()->SetHeroCharacter(0);
    fought = Service<IPvpAttackStorage>()->GetOpponents().at(0).Id;
    ASSERT_TRUE(Service<IPvpFightController>()->StartFight(fought));
    ASSERT_TRUE(h->RunUntil([] { return Game::gameMode == GameMode::Fight && FightManager::inst; }, 60 * 120))
        << log.Dump();
    EXPECT_EQ(Tickets(), 4);
    Quit(*h);
  }
  auto h = Boot(start);
  h->RunFrames(5);
  EXPECT_EQ(Tickets(), 5);
  EXPECT_TRUE(log.ContainsPart("[PvpFightController] The fight against opponent '" + fought + "'")) << log.Dump();
  EXPECT_EQ(Service<IPvpAttackStorage>()->PendingFightOpponentId(), "");
  EXPECT_TRUE(Service<IPvpHistoryController>()->Records().empty());
  EXPECT_EQ(Service<IPvpPointsController>()->Total(), 0);
  EXPECT_EQ(Service<IPvpAttackStorage>()->GetOpponents().at(0).Id, fought) << "the list stays as saved";
  Quit(*h);
}

// A season save naming a difficulty the game does not know is reported alone: the other saves load and the
// season starts over from a new model.
TEST_F(PvpInGameTest, ASeasonSaveWithAnUnknownDifficultyIsReportedAlone) {
  {
    auto h = Boot(start);
    h->RunFrames(5);
    Quit(*h);
  }
  engine::Json saved = ReadSave("PvpEventModel");
  saved["OpponentsBag"] = engine::Json::parse(R"(["Green", "Purple"])");
  engine::fs::WriteAllText(SaveFile("PvpEventModel"), saveCipher->Encrypt(engine::json::Write(saved)));
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(Game::GameIsReady());
  const auto& entries = Service<ISaveCorruptionReport>()->Entries();
  ASSERT_EQ(entries.size(), 1u) << log.Dump();
  EXPECT_EQ(entries[0].ModelType, "PvpEventModel");
  EXPECT_TRUE(Service<IEventsCalendarStorage>()->IsPeriodStarted("pvp_s1")) << "the calendar's save loaded";
  Quit(*h);
}

// Switched off, PvP binds nothing, lootboxes drop their PvP tickets, and a save that holds the season loads.
class PvpDormantInGameTest : public CopiedDataBootTest {};

TEST_F(PvpDormantInGameTest, SwitchedOffNothingIsBoundAndTheSeasonsSaveStillLoads) {
  {
    auto h = Boot(start);
    h->RunFrames(5);
    ASSERT_EQ(Service<IPvpRunStorage>()->ActiveEventId(), "pvp_season");
    Quit(*h);
  }
  ASSERT_TRUE(std::filesystem::exists(SaveFile("PvpEventModel")));
  engine::fs::WriteAllText((folder / "content" / "pvp.json").string(), R"({"enabled": false})");
  engine::LogCapture log;
  auto h = Boot(start);
  h->RunFrames(5);
  auto* locator = ServiceLocator::Instance();
  EXPECT_FALSE(locator->Get<IPvpActiveMarker>());
  EXPECT_FALSE(locator->Get<IPvpRunStorage>());
  EXPECT_FALSE(locator->Get<IPvpFightController>());
  const auto lootboxes = locator->Get<ILootboxDataProvider>();
  EXPECT_FALSE(lootboxes->IsAvailable(lootboxes->WithId("PvpTickets_S").get()));
  EXPECT_FALSE(log.ContainsPart("Can't find storage")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("storage not found")) << log.Dump();
  Quit(*h);
}

}  // namespace pvp_in_game_test
