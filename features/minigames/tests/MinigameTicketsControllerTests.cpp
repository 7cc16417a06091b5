#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IPlayerStatsStorage.h"
#include "core/ITimeProvider.h"
#include "core/IntervalRegen.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/ISessionTicketsCounter.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "features/minigames/IMiniGamesDataProvider.h"
#include "features/minigames/IMiniGamesTicketsView.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/MinigameTicketsController.h"
#include "features/minigames/MinigameTicketsStorage.h"
#include "tests/support/ContentWaitStubs.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"

namespace minigame_tickets_controller_tests {

using engine::DateTime;
using engine::TimeSpan;

class Rows final : public IMiniGamesDataProvider {
 public:
  std::int32_t GetMaxTickets() const override { return 5; }
  std::int32_t GetDailyTickets() const override { return 3; }
  std::int32_t GetMinigameTileReplaceChance() const override { return 30; }
  std::int32_t GetDailyAdvertismentGames() const override { return 3; }
  std::int32_t TicketsByAd() const override { return ticketsByAd; }
  const std::vector<MiniGamesMapSpawnData>& GetWeightForMiniGameType() const override { return spawn; }
  std::int32_t ticketsByAd = 1;
  std::vector<MiniGamesMapSpawnData> spawn;
};

class Board final : public IMinigameBoard {
 public:
  bool HasGame() const override { return true; }
  bool IsGameReady() const override { return true; }
  bool IsLoadReady() const override { return true; }
  engine::Event<>* LapCompleted() override { return nullptr; }
  std::int32_t ChanceTileCount() const override { return 0; }
  void ChangeToChance(std::int32_t) override {}
  void ChangeToMinigame(std::int32_t, EMinigameType) override {}
};

class Stats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    const auto found = ints.find(stat);
    return found == ints.end() ? 0 : found->second;
  }
  void SetStat(EPlayerStatInt stat, std::int32_t value) override { ints[stat] = value; }
  DateTime GetStat(EPlayerStatDateTime) const override { return DateTime::MinValue(); }
  void SetStat(EPlayerStatDateTime, DateTime) override {}
  TimeSpan TotalTimeInGame() const override { return TimeSpan::Zero(); }
  std::map<EPlayerStatInt, std::int32_t> ints;
};

// The session's earned tickets, as the economy reports them.
class SessionCounter final : public ISessionTicketsCounter {
 public:
  void AddTicketsEarned(std::int32_t amount) override { earned += amount; }
  std::int32_t earned = 0;
};

// Writes a countdown as whole seconds.
class SecondsTimer final : public ITimeProvider {
 public:
  void TryStartEvent(const std::string&, DateTime, TimeSpan) override {}
  bool TryLoadEvent(const std::string&, bool&) override { return false; }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string&) override { return nullptr; }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string&) override { return {}; }
  bool IsExpired(const std::string&) const override { return true; }
  DateTime GetEndTime(const std::string&) const override { return {}; }
  std::string FormatTimerString(TimeSpan duration) const override {
    return std::to_string(static_cast<long long>(duration.TotalSeconds())) + "s";
  }
  std::string FormatTimerString(float seconds) const override {
    return FormatTimerString(TimeSpan::FromSeconds(seconds));
  }
};

class TicketsView final : public IMiniGamesTicketsView {
 public:
  void UpdateMinigamesView(std::int32_t ticketsAmount) override { count = ticketsAmount; }
  void UpdateTimers(const std::string& formattedTime) override { timer = formattedTime; }
  void ShowTimers(bool show) override { timersShown = show; }
  std::int32_t count = -1;
  std::string timer;
  bool timersShown = false;
};

// A live economy on the virtual clock (one frame a minute), the real storage and regeneration, and a game
// that is up from the first frame. The test sets the save and the balance, then starts the controller.
class TicketsTest : public ::testing::Test {
 protected:
  TicketsTest() : harness(60.0) {
    TimeManager::ResetForTests();
    container.Install<EconomyInstaller>();
    container.Bind<IPlayerStatsStorage>().FromInstance(stats);
    container.Bind<ISessionTicketsCounter>().FromInstance(session);
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    economy = &engine::GameObject::Create("Economy").AddComponent<Economy>();
    economy->Init();
    hud->ready = true;
  }
  ~TicketsTest() override {
    if (controller) controller->Dispose();
    engine::Object::DestroyImmediate(&economy->gameObject());
    container.Dispose();
    TimeManager::ResetForTests();
  }

  void Start() {
    controller = std::make_shared<MinigameTicketsController>(
        nullptr, nullptr, rows, storage,
        engine::di::Lazy<IPlayerStatsStorage>([s = stats]() -> std::shared_ptr<IPlayerStatsStorage> { return s; }),
        std::make_shared<SecondsTimer>(), std::make_shared<IntervalRegen>(), std::make_shared<Board>(), hud);
    controller->Initialize();
    harness.RunFrames(3);
    controller->AttachMenuView(&view);
  }

  static void SetBalance(std::int32_t amount) {
    Economy::Add(CurrencyContainer::Currency(Currency(EItemType::MinigameHubTickets, amount)));
  }
  static DateTime Now() { return TimeManager::UtcNow(); }

  testing_support::Harness harness;
  std::shared_ptr<Stats> stats = std::make_shared<Stats>();
  std::shared_ptr<SessionCounter> session = std::make_shared<SessionCounter>();
  engine::di::Container container;
  Economy* economy = nullptr;
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<MinigameTicketsStorage> storage = std::make_shared<MinigameTicketsStorage>();
  std::shared_ptr<testing_support::ReadyHudStub> hud = std::make_shared<testing_support::ReadyHudStub>();
  std::shared_ptr<MinigameTicketsController> controller;
  TicketsView view;
};

// Three a day are one every 8 h: 17 h since the claim are two whole intervals, but with 4 of 5 held only
// one ticket fits; the claim time still moves over both and the next ticket is 7 h away.
TEST_F(TicketsTest, StartUpRefillGrantsWholeIntervalsUpToTheCapAndMovesTheClaimOverAllOfThem) {
  SetBalance(4);
  const DateTime claim = Now() - TimeSpan::FromHours(17);
  storage->SetLastTicketClaimTime(claim);
  Start();

  EXPECT_EQ(controller->Interval(), TimeSpan::FromHours(8));
  EXPECT_EQ(controller->GetTickets(), 5);
  EXPECT_EQ(storage->LastTicketClaimTime(), claim + TimeSpan::FromHours(16));
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::LastSessionTickets), 4) << "the balance before the refill";
  EXPECT_FALSE(view.timersShown) << "no countdown at the cap";
  EXPECT_EQ(view.count, 5);

  // At the cap each boundary only moves the claim time.
  const DateTime before = storage->LastTicketClaimTime();
  harness.RunFor(8 * 3600.0);
  EXPECT_EQ(controller->GetTickets(), 5);
  EXPECT_EQ(storage->LastTicketClaimTime(), before + TimeSpan::FromHours(8));

  // One spent: the countdown shows, and the pending tick pays it back at the next boundary.
  controller->RemoveTicket(1);
  controller->UpdateUITimers();
  EXPECT_EQ(view.count, 4);
  EXPECT_TRUE(view.timersShown);
  const TimeSpan due = controller->GetTimeUntilNextTicket();
  EXPECT_GT(due, TimeSpan::Zero());
  EXPECT_LE(due, TimeSpan::FromHours(8));
  EXPECT_EQ(view.timer, std::to_string(static_cast<long long>(due.TotalSeconds())) + "s");
  harness.RunFor(due.TotalSeconds() + 120.0);
  EXPECT_EQ(controller->GetTickets(), 5);
  EXPECT_EQ(view.count, 5);
}

// The first entry's ticket and time regeneration stay out of the session's earned tickets; a chance
// tile's free ticket counts.
TEST_F(TicketsTest, FirstEntryTicketIsGrantedOnceAndKeptOutOfTheSessionsEarnedTickets) {
  stats->ints[EPlayerStatInt::GameEntersCount] = 1;
  Start();
  EXPECT_EQ(controller->GetTickets(), 1);
  EXPECT_EQ(session->earned, 0);

  CurrencyOpArgs chance;
  chance.MechanicName = EMechanicName::Map;
  chance.MechanicDetail = EMechanicDetail::Chance;
  controller->AddTicket(1, &chance);
  controller->AddTicket(1, nullptr);
  EXPECT_EQ(controller->GetTickets(), 3);
  EXPECT_EQ(session->earned, 1) << "only the chance tile's ticket is earned";
  EXPECT_EQ(view.count, 3);

  controller->RemoveTicket(7);
  EXPECT_EQ(controller->GetTickets(), 0) << "spending more than held stops at 0";
}

TEST_F(TicketsTest, LaterEntriesGetNoFirstEntryTicket) {
  stats->ints[EPlayerStatInt::GameEntersCount] = 2;
  Start();
  EXPECT_EQ(controller->GetTickets(), 0);
}

// The ad counter belongs to one UTC day: used up, nothing is granted; past midnight the first check resets
// it; no tickets per ad means no ad tickets at all.
TEST_F(TicketsTest, AdTicketsAreCountedPerUtcDayAndResetAfterMidnight) {
  harness.clock().SetUtcNow(DateTime(2026, 3, 10, 23, 30, 0, 0, engine::DateTimeKind::Utc));
  storage->SetLastAdWatchResetDate(Now().Date());
  storage->SetMinigameTicketsAdWatchedToday(2);
  Start();

  EXPECT_TRUE(controller->AdTicketsAvailable());
  controller->AddTicketForAd(EMechanicDetail::FortuneWheel);
  EXPECT_EQ(controller->GetTickets(), 1);
  EXPECT_EQ(storage->MinigameTicketsAdWatchedToday(), 3);
  EXPECT_FALSE(controller->AdTicketsAvailable());
  {
    engine::LogCapture log;
    controller->AddTicketForAd(EMechanicDetail::FortuneWheel);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "MinigameTicketsController: no ad tickets available. Use AdTicketsAvailable first."))
        << log.Dump();
  }
  EXPECT_EQ(controller->GetTickets(), 1);
  EXPECT_EQ(session->earned, 1) << "an ad ticket is earned";

  harness.clock().Advance(TimeSpan::FromMinutes(45));
  EXPECT_TRUE(controller->AdTicketsAvailable());
  EXPECT_EQ(storage->MinigameTicketsAdWatchedToday(), 0);
  EXPECT_EQ(storage->LastAdWatchResetDate(), DateTime(2026, 3, 11, 0, 0, 0, 0, engine::DateTimeKind::Utc));

  rows->ticketsByAd = 0;
  EXPECT_FALSE(controller->AdTicketsAvailable()) << "no tickets per ad switches ad tickets off";
}

// The developer's countdown is clamped to one interval: longer starts a fresh interval, zero or less makes
// the next ticket due at once (the countdown then runs to the boundary after it).
TEST_F(TicketsTest, SetTimeBeforeNextTicketIsClampedToOneInterval) {
  SetBalance(2);
  Start();
  struct Case {
    double hours;
    double claimHoursAgo;
    double countdownHours;
  };
  const std::vector<Case> cases = {{10, 0, 8}, {8, 0, 8}, {3, 5, 3}, {0, 8, 8}, {-2, 8, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    controller->SetTimeBeforeNextTicket(TimeSpan::FromHours(c.hours));
    EXPECT_EQ(storage->LastTicketClaimTime(), Now() - TimeSpan::FromHours(c.claimHoursAgo));
    EXPECT_EQ(controller->GetTimeUntilNextTicket(), TimeSpan::FromHours(c.countdownHours));
  }
  controller->RefillTickets(Now());
  EXPECT_EQ(controller->GetTickets(), 3) << "a countdown of zero pays the next refill";
}

// A claim time ahead of the clock (the clock was set back) grants nothing and is replaced by now.
TEST_F(TicketsTest, ClaimTimeInTheFutureStartsAFreshIntervalFromNow) {
  SetBalance(2);
  const DateTime before = Now();
  storage->SetLastTicketClaimTime(before + TimeSpan::FromHours(30));
  Start();
  EXPECT_EQ(controller->GetTickets(), 2);
  const DateTime claim = storage->LastTicketClaimTime();
  EXPECT_GE(claim, before);
  EXPECT_LE(claim, Now());
  EXPECT_EQ(controller->GetTimeUntilNextTicket(), claim + TimeSpan::FromHours(8) - Now());
}

// Before the start-up has read the interval nothing regenerates and no countdown runs.
TEST_F(TicketsTest, NotStartedControllerRegeneratesNothing) {
  SetBalance(1);
  storage->SetLastTicketClaimTime(Now() - TimeSpan::FromDays(3));
  controller = std::make_shared<MinigameTicketsController>(
      nullptr, nullptr, rows, storage, engine::di::Lazy<IPlayerStatsStorage>(), std::make_shared<SecondsTimer>(),
      std::make_shared<IntervalRegen>(), std::make_shared<Board>(), hud);
  EXPECT_EQ(controller->GetTimeUntilNextTicket(), TimeSpan::Zero());
  controller->RefillTickets(Now());
  EXPECT_EQ(controller->GetTickets(), 1);
}

}  // namespace minigame_tickets_controller_tests
