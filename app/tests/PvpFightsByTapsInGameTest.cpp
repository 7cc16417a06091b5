#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/PvpScreenRuns.h"
#include "app/tests/RaidBoardRuns.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "engine/console/DebugConsole.h"
#include "features/offers/IAdsController.h"
#include "core/ObjectRegistry.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/liveops/pvp/PvpStartPopupUIController.h"
#include "features/liveops/pvp/PvpWidgetController.h"
#include "features/liveops/pvp/ui/PvpCardViews.h"
#include "features/liveops/pvp/ui/PvpFightEndAnimationView.h"
#include "features/liveops/pvp/ui/PvpPopupViews.h"
#include "features/liveops/pvp/ui/PvpScreenView.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/ui/EndRaidFightScreen.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidPerkScreens.h"
#include "fight/FightManager.h"
#include "fight/presentation/FightUIView.h"
#include "ui/MButton.h"
#include "ui/UIScreenStack.h"

namespace pvp_fights_by_taps_in_game_test {

// A player's PvP ticket fights, from the HUD's PvP button to the fight's end, every step a tap at its
// control's screen point.
class PvpFightsByTapsInGameTest : public RaidBoardRuns {
 protected:
  static std::int32_t Tickets() { return Economy::Get(EItemType::PvpTickets).amount; }
  static bool Shows(const engine::Component* part) { return part && part->gameObject().activeInHierarchy(); }

  // The HUD's PvP button, the season's start popup when it comes, and the first opponent's card: the fight
  // against that opponent opens. Answers the opponent's id, empty when a step is not reached.
  static std::string TapIntoATicketFight(testing_support::Harness& h) {
    const auto widget = Service<PvpWidgetController>();
    if (!h.RunUntil([&] { return widget->View() && Shows(widget->View()->button); }, 60 * 30)) return {};
    Tap(h, *widget->View()->button);
    const auto screen = pvp_screen_runs::Screen();
    const auto popup = Service<PvpStartPopupUIController>();
    const bool open = h.RunUntil(
        [&] {
          PvpStartPopupView* start = popup->View();
          if (start && start->IsVisible() && !start->closeButtons.empty() && Shows(start->closeButtons.back())) {
            h.RunFor(0.5);
            Tap(h, *start->closeButtons.back());
          }
          return screen->IsOpen();
        },
        60 * 60);
    if (!open) return {};
    h.RunFor(1);
    PvpOpponentCardView* card = screen->View()->AttackTab()->Cards().at(0);
    const std::string id = card->OpponentId();
    Tap(h, *card->button);
    return id;
  }

  // On the opened fight's screen: the hero's card, then FIGHT!; true once the fighters are released.
  static bool TapTheHeroAndStart(testing_support::Harness& h) {
    MButton_Click* heroCard = nullptr;
    MButton_Click* startButton = nullptr;
    if (!h.RunUntil([] { return Game::gameMode == GameMode::Fight && FightManager::inst; }, 60 * 120)) return false;
    if (!h.PumpRealTime(
            [&] {
              return ObjectRegistry::TryGetObject("fight_dromak_-1", heroCard) && heroCard &&
                     ObjectRegistry::TryGetObject(FightUIView::StartButtonId, startButton) && startButton &&
                     Shows(startButton);
            },
            30))
      return false;
    h.RunFor(0.5);
    Tap(h, *heroCard);
    h.RunFor(0.5);
    Tap(h, *startButton);
    return h.RunUntil([] { return FightManager::inst && FightManager::inst->hasInitFighters; }, 60 * 10);
  }

  // The warnings that a routine could not start on an inactive object.
  static std::size_t RoutinesRefused(const engine::LogCapture& log) {
    std::size_t count = 0;
    for (const std::string& line : log.Lines(engine::LogType::Warning))
      count += line.find("Can't start a routine") != std::string::npos;
    return count;
  }

  static bool BackOnTheBoard() { return Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning(); }
};

// A raid's first stage is won and the raid left from the next stage's preparation; a PvP ticket fight then
// opened from the board is fought in the fight scene: its fighters stand and fight there, the fight ends and
// the PvP screen comes back.
TEST_F(PvpFightsByTapsInGameTest, ATicketFightAfterARaidStageFightRunsAndEnds) {
  engine::LogCapture log;
  auto h = BootIntoRaidWithAGang(log);
  if (HasFailure()) return;
  ASSERT_FALSE(PickSquad(*h, *BeforeFight()).empty()) << log.Dump();
  Tap(*h, *BeforeFight()->startFightButton);
  EndRaidFightScreen* end = WaitForFightEnd(*h);
  ASSERT_TRUE(end && Shows(end->claimButton.get())) << "the stage is won\n" << log.Dump();
  Tap(*h, *end->claimButton);
  const auto machine = Service<IRaidStateMachine>();
  const auto raid = Service<IRaidController>();
  auto* choice = dynamic_cast<RaidPerksSelectionScreen*>(Screen(ERaidScreenType::PerksSelectionScreen));
  ASSERT_TRUE(h->RunUntil(
      [&] {
        if (choice && choice->rootIsActive() && Shows(choice->cards.front().get())) {
          h->RunFor(0.3);
          Tap(*h, *choice->cards.front()->button);
        }
        return machine->CurrentState() == ERaidState::BeforeFight && BeforeFight()->rootIsActive() &&
               raid->CurrentStage() == 2;
      },
      60 * 40))
      << log.Dump();
  h->RunFor(0.5);
  Tap(*h, *BeforeFight()->exitButton);
  ASSERT_TRUE(h->RunUntil([] { return BackOnTheBoard(); }, 600)) << log.Dump();
  if (Open(ERaidScreenType::LaunchScreen)) {
    Tap(*h, *LaunchScreen()->closeButton);
    h->RunFor(1);
  }

  const std::size_t routineWarnings = RoutinesRefused(log);
  const std::int32_t tickets = Tickets();
  ASSERT_FALSE(TapIntoATicketFight(*h).empty()) << log.Dump();
  EXPECT_EQ(Tickets(), tickets - 1);
  ASSERT_TRUE(TapTheHeroAndStart(*h)) << log.Dump();
  EXPECT_EQ(RoutinesRefused(log), routineWarnings) << log.Dump();
  EXPECT_TRUE(FightManager::inst->gameObject().activeInHierarchy()) << "the fight runs in the shown fight scene";
  EXPECT_FALSE(FightManager::inst->fighters.empty());
  EXPECT_EQ(FightManager::inst->fightData.mobData.type, EFightType::Pvp);
  ASSERT_TRUE(h->RunUntil([] { return FightManager::inst && FightManager::inst->hasFinished; }, 60 * 300))
      << "the fight ends\n" << log.Dump();
  EXPECT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h, nullptr, 60 * 60)) << log.Dump();
  EXPECT_EQ(Service<IPvpHistoryController>()->Records().size(), 1u);
  Quit(*h);
}

// A ticket fight lost while the hero stands on a kiosk of the board, with a rewarded ad loaded: the fight
// ends on the PvP panel naming the winning opponent, with no kiosk's restart offer, and the PvP screen comes
// back.
TEST_F(PvpFightsByTapsInGameTest, ALostTicketFightOnAKioskEndsOnThePvpPanelWithNoRestartOffer) {
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  if (HasFailure()) return;
  const auto console = Service<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("map_goto T1_01").ok);
  ASSERT_TRUE(h->RunUntil([] { return Game::inst->hero->state == EHeroState::None && BackOnTheBoard(); }, 60 * 60));
  h->RunFor(1);
  for (int press = 0; press < 3 && UIScreenStack::Find() && UIScreenStack::Find()->GoBack(); ++press) h->RunFor(1);
  const MapTile* tile = Game::inst->hero->CurrentTile();
  ASSERT_TRUE(tile && tile->tileID == "T1_01");
  ASSERT_EQ(tile->type(), ETileType::Trade);
  ASSERT_NE(tile->State(), ETileState::Captured);
  ASSERT_TRUE(Service<IAdsController>()->IsLoaded(AdType::Reward)) << "a restart could be offered";

  const std::string opponent = TapIntoATicketFight(*h);
  ASSERT_FALSE(opponent.empty()) << log.Dump();
  ASSERT_TRUE(TapTheHeroAndStart(*h)) << log.Dump();
  FightUIView* screen = FightUIView::inst.get();
  ASSERT_TRUE(screen && Shows(screen->defeatFightButton.get())) << "the booted game is a tester's build";
  Tap(*h, *screen->defeatFightButton);
  const auto endPanelShows = [] {
    const auto* panel = engine::Object::FindObjectOfType<PvpFightEndAnimationView>(true);
    return panel && panel->gameObject().activeInHierarchy();
  };
  ASSERT_TRUE(h->RunUntil(endPanelShows, 60 * 60)) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("[FightRestart] RequestRestart")) << "no kiosk's restart offer";
  const auto* panel = engine::Object::FindObjectOfType<PvpFightEndAnimationView>(true);
  ASSERT_TRUE(panel->Drawn());
  EXPECT_EQ(panel->Drawn()->WinnerPortrait, panel->Drawn()->EnemyPortrait) << "the opponent won";
  EXPECT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h, nullptr, 60 * 60)) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("[FightRestart] RequestRestart"));
  const auto& records = Service<IPvpHistoryController>()->Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Opponent.Id, opponent);
  EXPECT_EQ(records[0].Outcome, EPvpFightOutcome::PlayerLost);
  Quit(*h);
}

}  // namespace pvp_fights_by_taps_in_game_test
