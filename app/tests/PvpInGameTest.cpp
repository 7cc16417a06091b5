#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/BootedGameRuns.h"
#include "app/tests/PvpScreenRuns.h"
#include "board/IHeroStorage.h"
#include "core/ObjectRegistry.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "characters/IDromakLocalizationProvider.h"
#include "engine/Time.h"
#include "engine/console/DebugConsole.h"
#include "economy/currency/Economy.h"
#include "characters/DromakManager.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/liveops/pvp/IPvpActiveMarker.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/liveops/pvp/PvpScreenTexts.h"
#include "features/liveops/pvp/PvpWidgetController.h"
#include "features/liveops/pvp/ui/PvpCardViews.h"
#include "features/liveops/pvp/ui/PvpFightEndAnimationView.h"
#include "features/liveops/pvp/ui/PvpPopupViews.h"
#include "features/liveops/pvp/ui/PvpScreenView.h"
#include "fight/FightManager.h"
#include "fight/IFightEndController.h"
#include "fight/presentation/FightUIView.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/calendar/IEventsCalendarStorage.h"
#include "playerdata/ISaveCorruptionReport.h"
#include "ui/MButton.h"

namespace pvp_in_game_test {

using G = EPvpEnemyDifficulty;

class PvpInGameTest : public BootedGameRuns {
 protected:
  static std::int32_t Tickets() { return Economy::Get(EItemType::PvpTickets).amount; }
  // The time a spent ticket takes to come back, from the season's parameters.
  static engine::TimeSpan TicketRestoreTime() { return Service<IPvpEventParamsProvider>()->Tickets()->RestoreTime; }
  // The seconds until the next ticket comes back: its restore time from the last claim, on the game's clock.
  static double SecondsToNextTicket() {
    return (Service<IPvpTicketsStorage>()->LastTicketClaimUtc() + TicketRestoreTime() - TimeManager::UtcNow())
        .TotalSeconds();
  }
  // The player picks hero 0 and agrees to the consent the choice opens on the board (its popup would take the
  // taps meant for the PvP screen).
  static void ChooseTheHero(testing_support::Harness& h) {
    Service<IHeroStorage>()->SetHeroCharacter(0);
    ASSERT_TRUE(board_fights_by_play::AgreeToConsent(h));
  }
  // Opens the PvP screen by a tap at its HUD widget, as the player does, tapping the season's start popup
  // away when it comes first; null (and a failed test) when the screen does not show.
  static PvpScreenView* OpenTheScreen(testing_support::Harness& h, engine::LogCapture& log) {
    const auto widget = Service<PvpWidgetController>();
    if (!h.RunUntil([&] { return widget->View() && widget->View()->IsVisible(); }, 60 * 30)) {
      ADD_FAILURE() << "the PvP widget shows\n" << log.Dump();
      return nullptr;
    }
    if (!TapControlOnceUncovered(h, *widget->View()->button)) return nullptr;
    if (!pvp_screen_runs::Screen() || !pvp_screen_runs::RunUntilScreenShows(h)) {
      ADD_FAILURE() << "the PvP screen shows\n" << log.Dump();
      return nullptr;
    }
    return pvp_screen_runs::Screen()->View();
  }
  // Opens the PvP screen and taps the card of opponent `id`; true once the tap was made.
  static bool TapIntoTheFightAgainst(testing_support::Harness& h, engine::LogCapture& log, const std::string& id) {
    if (!pvp_screen_runs::Screen()->IsOpen() && !OpenTheScreen(h, log)) return false;
    return pvp_screen_runs::TapOpponentCard(h, id);
  }
  // Spends every ticket and opens the PvP screen from its HUD widget, as the player does.
  static PvpScreenView* OpenTheScreenWithNoTicket(testing_support::Harness& h, engine::LogCapture& log) {
    h.RunFrames(5);
    Economy::Add(CurrencyContainer::Currency(Currency(EItemType::PvpTickets, -Tickets())));
    EXPECT_EQ(Tickets(), 0);
    return OpenTheScreen(h, log);
  }
  // The PvP end panel the fight end window carries; null before the result popup is loaded.
  static PvpFightEndAnimationView* EndPanel() {
    return engine::Object::FindObjectOfType<PvpFightEndAnimationView>(true);
  }
  static bool EndPanelShows() {
    const PvpFightEndAnimationView* panel = EndPanel();
    return panel && panel->gameObject().activeInHierarchy();
  }
  // Plays the opened fight with the hero's card up to the fight itself, by taps at the card and START.
  static void StartTheFight(testing_support::Harness& h, engine::LogCapture& log) {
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
    h.RunFor(0.5);
    // The squad of the fight before is kept: the hero's card is tapped only where START waits for a pick.
    if (!startButton->interactable) {
      ASSERT_TRUE(TapControlOnceUncovered(h, *heroCard)) << log.Dump();
    }
    h.RunFor(0.5);
    ASSERT_TRUE(startButton->interactable) << "the hero's card is picked";
    ASSERT_TRUE(TapControlOnceUncovered(h, *startButton)) << log.Dump();
    h.RunFrames(2);
  }
  // Plays the opened fight with the hero's card and ends it with a tap at the tester's win or defeat button.
  static void EndTheFight(testing_support::Harness& h, engine::LogCapture& log, bool win) {
    StartTheFight(h, log);
    if (testing::Test::HasFatalFailure()) return;
    FightUIView* screen = FightUIView::inst.get();
    ASSERT_TRUE(screen && screen->winFightButton && screen->defeatFightButton);
    ASSERT_TRUE(TapControlOnceUncovered(h, *(win ? screen->winFightButton : screen->defeatFightButton))) << log.Dump();
  }
  static void WinTheFight(testing_support::Harness& h, engine::LogCapture& log) { EndTheFight(h, log, true); }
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

    ASSERT_NO_FATAL_FAILURE(ChooseTheHero(*h));
    ASSERT_TRUE(TapIntoTheFightAgainst(*h, log, opponents[0].Id)) << log.Dump();
    EXPECT_EQ(Tickets(), 4);
    WinTheFight(*h, log);
    ASSERT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h)) << log.Dump();
    EXPECT_EQ(pvp_screen_runs::Screen()->View()->SelectedTab(), EPvpScreenTab::Fight);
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

    // Without a ticket the card's fight is refused before the game is asked to open it.
    ASSERT_TRUE(h->RunUntil([] { return !Game::inst->IsFightRunning(); }, 60 * 30));
    Economy::Add(CurrencyContainer::Currency(Currency(EItemType::PvpTickets, -Tickets())));
    EXPECT_EQ(Tickets(), 0);
    ASSERT_TRUE(pvp_screen_runs::TapOpponentCard(*h, after[1].Id)) << log.Dump();
    h->RunFrames(5);
    EXPECT_FALSE(Game::inst->IsFightRunning());
    EXPECT_NE(Game::gameMode, GameMode::Fight);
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

// During the season the PvP button shows the run's time left (none for the shipped season, which has no end);
// a tap opens, after the season's start popup, the PvP screen on the Fight tab with five opponent cards framed
// by their difficulty, all five tickets, a free refresh and the defence power. A card's fight, won, comes back to the screen, whose History tab lists it.
TEST_F(PvpInGameTest, TheButtonOpensTheScreenWhoseCardsStartFightsThatTheHistoryLists) {
  engine::LogCapture log;
  auto h = Boot(start);
  const auto widget = Service<PvpWidgetController>();
  ASSERT_TRUE(h->RunUntil([&] { return widget->View() && widget->View()->IsVisible(); }, 60 * 30)) << log.Dump();
  PvpWidgetView* button = widget->View();
  ASSERT_TRUE(button->gameObject().activeInHierarchy()) << "the slot shows the button";
  const std::string timer = button->timerText->text();
  // The shipped season runs for good, so the button counts nothing down.
  EXPECT_TRUE(timer.empty()) << timer;
  EXPECT_FALSE(button->timerRoot->activeSelf());
  EXPECT_EQ(timer, pvp_screen_texts::RunTimer(*Service<IEventsCalendarController>(), *Service<IPvpRunController>()));
  EXPECT_FALSE(button->notification->activeSelf()) << "no unseen attacks yet";
  h->RunFrames(2 * 60 + 5);
  EXPECT_EQ(button->timerText->text(),
            pvp_screen_texts::RunTimer(*Service<IEventsCalendarController>(), *Service<IPvpRunController>()))
      << "the button redraws its timer";

  ASSERT_TRUE(TapControlOnceUncovered(*h, *button->button)) << log.Dump();
  bool popupSeen = false;
  ASSERT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h, &popupSeen)) << log.Dump();
  EXPECT_TRUE(popupSeen) << "the season's first screen comes after its start popup";
  EXPECT_TRUE(Service<IPvpRunStorage>()->HasShownStartPopup());
  PvpScreenView* screen = pvp_screen_runs::Screen()->View();
  EXPECT_EQ(screen->SelectedTab(), EPvpScreenTab::Fight);
  EXPECT_EQ(screen->ticketsText->text(), "5/5");
  EXPECT_EQ(screen->ticketsTimerText->text(), "");
  EXPECT_EQ(screen->refreshPriceText->text(), "Free");
  EXPECT_TRUE(screen->refreshButton->gameObject().activeSelf());
  EXPECT_EQ(screen->defencePowerText->text(), MFormat::Quantity(Service<IPvpDefencePower>()->Edps()));
  const std::vector<PvpOpponent> opponents = Service<IPvpAttackStorage>()->GetOpponents();
  std::vector<PvpOpponentCardView*> cards;
  for (PvpOpponentCardView* card : screen->AttackTab()->Cards())
    if (card->gameObject().activeSelf()) cards.push_back(card);
  ASSERT_EQ(cards.size(), 5u) << log.Dump();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->OpponentId(), opponents[i].Id) << i;
    const PvpDifficultyColorEntry* colour = FindPvpDifficultyColor(cards[i]->colors, opponents[i].Difficulty);
    ASSERT_TRUE(colour) << i;
    EXPECT_EQ(cards[i]->frame->color(), colour->Frame) << i;
    EXPECT_EQ(cards[i]->rewardText->text(), MFormat::Quantity(opponents[i].RewardPoints)) << i;
  }
  EXPECT_EQ(cards[0]->difficultyText->text(), "Easy");
  EXPECT_EQ(cards[2]->difficultyText->text(), "Normal");
  EXPECT_EQ(cards[4]->difficultyText->text(), "Hard");

  ASSERT_NO_FATAL_FAILURE(ChooseTheHero(*h));
  ASSERT_TRUE(TapControlOnceUncovered(*h, *cards[0]->button)) << log.Dump();
  EXPECT_FALSE(pvp_screen_runs::Screen()->IsOpen()) << "the fight closes the screen";
  WinTheFight(*h, log);
  ASSERT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h)) << log.Dump();
  EXPECT_EQ(screen->ticketsText->text(), "4/5");
  EXPECT_FALSE(screen->ticketsTimerText->text().empty()) << "a ticket is on its way back";
  ASSERT_TRUE(TapControlOnceUncovered(*h, *screen->Entry(EPvpScreenTab::History)->Button)) << log.Dump();
  EXPECT_EQ(screen->SelectedTab(), EPvpScreenTab::History);
  EXPECT_FALSE(screen->refreshButton->gameObject().activeSelf());
  std::vector<PvpHistoryCardView*> lines;
  for (PvpHistoryCardView* line : screen->HistoryTab()->Cards())
    if (line->gameObject().activeSelf()) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->OpponentId(), opponents[0].Id);
  EXPECT_EQ(lines[0]->statusText->text(), "Won");
  EXPECT_EQ(lines[0]->pointsText->text(), "+10 <style=\"IconPvp\">");
  EXPECT_EQ(pvp_screen_runs::InlineSprites(lines[0]->pointsText->text()), std::vector<std::string>{"pvp_points"})
      << "the points' style draws the points mark";
  pvp_screen_runs::TapClose(*h);
  EXPECT_FALSE(pvp_screen_runs::Screen()->IsOpen());
  Quit(*h);
}

// A won ticket fight ends on the PvP panel with the player as the winner and the points won beside the points
// mark; a lost one names and shows the winning opponent and no points; after each the PvP screen comes back.
TEST_F(PvpInGameTest, ATicketFightEndsOnThePvpPanelWithThePointsWonOrTheWinningOpponent) {
  engine::LogCapture log;
  auto h = Boot(start);
  h->RunFrames(5);
  ASSERT_NO_FATAL_FAILURE(ChooseTheHero(*h));
  const PvpOpponent beaten = Service<IPvpAttackStorage>()->GetOpponents().at(0);
  ASSERT_GE(beaten.RewardPoints, 1);
  ASSERT_TRUE(TapIntoTheFightAgainst(*h, log, beaten.Id)) << log.Dump();
  WinTheFight(*h, log);
  ASSERT_TRUE(h->RunUntil(EndPanelShows, 60 * 30)) << log.Dump();
  PvpFightEndAnimationView* panel = EndPanel();
  ASSERT_TRUE(panel->Drawn());
  EXPECT_EQ(panel->rewardText->text(), "+<style=IconPvp>" + std::to_string(beaten.RewardPoints));
  EXPECT_TRUE(panel->rewardText->gameObject().activeSelf());
  EXPECT_EQ(pvp_screen_runs::InlineSprites(panel->rewardText->text()), std::vector<std::string>{"pvp_points"})
      << "the points' style draws the points mark";
  EXPECT_EQ(panel->winnerName->text(), Service<IHeroStorage>()->HeroName());
  EXPECT_EQ(panel->Drawn()->WinnerPortrait, panel->Drawn()->PlayerPortrait);
  ASSERT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h)) << log.Dump();
  EXPECT_FALSE(EndPanelShows());
  EXPECT_EQ(Service<IPvpPointsController>()->Total(), beaten.RewardPoints);

  ASSERT_TRUE(h->RunUntil([] { return !Game::inst->IsFightRunning(); }, 60 * 30));
  const PvpOpponent winner = Service<IPvpAttackStorage>()->GetOpponents().at(1);
  ASSERT_TRUE(TapIntoTheFightAgainst(*h, log, winner.Id)) << log.Dump();
  EndTheFight(*h, log, false);
  ASSERT_TRUE(h->RunUntil(EndPanelShows, 60 * 30)) << log.Dump();
  const std::string name = Service<IDromakLocalizationProvider>()->GetName(winner.NicknameKey);
  EXPECT_FALSE(name.empty());
  EXPECT_NE(name, winner.NicknameKey) << "the nickname is localized";
  EXPECT_EQ(panel->winnerName->text(), name);
  ASSERT_TRUE(panel->Drawn()->EnemyPortrait) << "the opponent's portrait";
  EXPECT_EQ(panel->Drawn()->WinnerPortrait, panel->Drawn()->EnemyPortrait);
  EXPECT_EQ(panel->Drawn()->RewardText, "");
  EXPECT_FALSE(panel->rewardText->gameObject().activeSelf()) << "no reward text";
  ASSERT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h)) << log.Dump();
  EXPECT_EQ(Service<IPvpPointsController>()->Total(), beaten.RewardPoints) << "a loss brings no points";
  Quit(*h);
}

// "fight_v" ends a ticket fight chosen on the PvP screen at once: the fight's points are booked and stored, and
// the PvP screen is back within two frames of the fight's closing transition.
TEST_F(PvpInGameTest, FightVEndsATicketFightAndThePvpScreenFollowsItsClosingTransition) {
  engine::LogCapture log;
  std::int32_t points = 0;
  {
    auto h = Boot(start);
    h->RunFrames(5);
    ASSERT_NO_FATAL_FAILURE(ChooseTheHero(*h));
    const auto widget = Service<PvpWidgetController>();
    ASSERT_TRUE(h->RunUntil([&] { return widget->View() && widget->View()->IsVisible(); }, 60 * 30)) << log.Dump();
    ASSERT_TRUE(TapControlOnceUncovered(*h, *widget->View()->button)) << log.Dump();
    ASSERT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h)) << log.Dump();
    PvpOpponentCardView* card = pvp_screen_runs::Screen()->View()->AttackTab()->Cards().at(0);
    const PvpOpponent opponent = Service<IPvpAttackStorage>()->GetOpponents().at(0);
    ASSERT_EQ(card->OpponentId(), opponent.Id);
    points = opponent.RewardPoints;
    ASSERT_TRUE(TapControlOnceUncovered(*h, *card->button)) << log.Dump();
    StartTheFight(*h, log);
    std::optional<int> endedAt;
    const auto fightEnd = Service<IFightEndController>();
    const engine::SubscriptionToken ended =
        fightEnd->OnFightTransitionEnded().Subscribe([&endedAt] { endedAt = engine::Time::frameCount(); });
    const auto console = Service<engine::console::DebugConsole>();
    ASSERT_TRUE(console->Execute("fight_v").ok);
    EXPECT_EQ(FightManager::inst->fightData.result, EFightResult::Victory);
    ASSERT_TRUE(h->RunUntil([&] { return endedAt.has_value(); }, 60 * 30)) << log.Dump();
    ASSERT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h, nullptr, 2)) << "two frames after the end" << log.Dump();
    fightEnd->OnFightTransitionEnded().Unsubscribe(ended);
    EXPECT_EQ(pvp_screen_runs::Screen()->View()->SelectedTab(), EPvpScreenTab::Fight);
    EXPECT_EQ(Service<IPvpPointsController>()->Total(), points);
    ASSERT_EQ(Service<IPvpHistoryController>()->Records().size(), 1u);
    EXPECT_EQ(Service<IPvpHistoryController>()->Records()[0].PointsEarned, points);
    Quit(*h);
  }
  const engine::Json saved = ReadSave("PvpEventModel");
  EXPECT_EQ(saved["PointsTotal"], points);
  EXPECT_EQ(saved["History"][0]["Outcome"], "PlayerWon");
}

// With no ticket left, the PvP screen left open for one restore time and a second counts one ticket back and
// restarts the timer for the next, with no tap and no restart.
TEST_F(PvpInGameTest, ATicketComesBackOnItsTimerWhileThePvpScreenStaysOpen) {
  engine::LogCapture log;
  auto h = Boot(start);
  PvpScreenView* screen = OpenTheScreenWithNoTicket(*h, log);
  if (!screen) return;
  const engine::TimeSpan restore = TicketRestoreTime();
  ASSERT_GT(restore.TotalSeconds(), 60);
  h->RunFor(2);
  EXPECT_EQ(screen->ticketsText->text(), "0/5");
  EXPECT_GT(SecondsToNextTicket(), restore.TotalSeconds() - 5) << "the clock started when the stock left the cap";

  // The screen redraws each second, so its timer may read the second before.
  const auto readsTimer = [&] {
    const int left = static_cast<int>(SecondsToNextTicket());
    const std::string text = screen->ticketsTimerText->text();
    return text == MFormat::Time(left) || text == MFormat::Time(left + 1);
  };
  EXPECT_TRUE(readsTimer()) << screen->ticketsTimerText->text();

  h->SetStep(0.5);
  h->RunFor(SecondsToNextTicket() - 1);
  EXPECT_EQ(Tickets(), 0);
  h->RunFor(2);
  EXPECT_EQ(Tickets(), 1);
  EXPECT_TRUE(pvp_screen_runs::Screen()->IsOpen());
  EXPECT_EQ(screen->ticketsText->text(), "1/5");
  EXPECT_GT(SecondsToNextTicket(), restore.TotalSeconds() - 3) << "the timer restarted for the next ticket";
  EXPECT_TRUE(readsTimer()) << screen->ticketsTimerText->text();
  Quit(*h);
}

// The game clock moved on by a restore time (the console's "time_add") counts the ticket back within a moment,
// with the screen open and no tap, and the wait for the next one starts from that ticket.
TEST_F(PvpInGameTest, AClockMovedOnByARestoreTimeCountsTheTicketBackAtOnce) {
  engine::LogCapture log;
  auto h = Boot(start);
  PvpScreenView* screen = OpenTheScreenWithNoTicket(*h, log);
  if (!screen) return;
  const engine::TimeSpan restore = TicketRestoreTime();
  h->RunFor(2);
  ASSERT_EQ(Tickets(), 0);
  const auto console = Service<engine::console::DebugConsole>();
  ASSERT_TRUE(console);
  const int minutes = static_cast<int>(restore.TotalMinutes()) + 1;
  ASSERT_TRUE(console->Execute("time_add 0 " + std::to_string(minutes) + " 0").ok);
  h->RunFor(1.5);
  EXPECT_EQ(Tickets(), 1) << "due on the moved clock, long before a restore time of play";
  EXPECT_EQ(screen->ticketsText->text(), "1/5");
  EXPECT_GT(SecondsToNextTicket(), 0) << "the next ticket is still to come";
  Quit(*h);
}

// A run that ends inside a ticket fight gives the ticket back at the next launch, with no record or points.
TEST_F(PvpInGameTest, AFightTheRunEndedInsideIsRefundedAtTheNextLaunch) {
  engine::LogCapture log;
  std::string fought;
  {
    auto h = Boot(start);
    h->RunFrames(5);
    ASSERT_NO_FATAL_FAILURE(ChooseTheHero(*h));
    fought = Service<IPvpAttackStorage>()->GetOpponents().at(0).Id;
    ASSERT_TRUE(TapIntoTheFightAgainst(*h, log, fought)) << log.Dump();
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
