/*
 * Tests timed events from the rules of a single event up to save files, migration and container
 * wiring. Launch starts a provider over the fixture's storage with the boot sync done; from then
 * on a tick comes once a second, updating the time-left observables, firing expiries and rolling
 * UtcDay over. Frames are 0.25 s, so four make a tick, and game time moves when a test runs frames
 * or sets the clock or the debug offset. IsExpired follows the clock at once, whereas observables
 * and expiries wait for the next tick.
 */
#include "core/TimeProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "tests/support/ServerClockStub.h"
#include "core/TimeProviderCheats.h"
#include "core/TimeProviderInstaller.h"
#include "core/TimeProviderMigrations.h"
#include "core/TimeProviderStorage.h"
#include "engine/Application.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/serialization/JsonSerializer.h"
#include "platform/LocalizationProvider.h"
#include "platform/UserSettingsStorage.h"
#include "engine/task/TaskCompletionSource.h"
#include "playerdata/AESEncryption.h"
#include "playerdata/DefaultSaveBehaviour.h"
#include "playerdata/PlayerDataMigrationRunner.h"
#include "playerdata/SaveJsonSettings.h"
#include "playerdata/StorageModelsCache.h"
#include "startup/foundation/Initializables.h"
#include "tests/support/Harness.h"

namespace time_provider_test {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TimeSpan Seconds(std::int64_t seconds) {
  return TimeSpan::FromTicks(seconds * engine::TicksPerSecond);
}
TimeSpan Minutes(std::int64_t minutes) {
  return Seconds(minutes * 60);
}
DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Utc);
}

// The boot sync finishes when the test says so; the first wait's token is kept.
class ScriptedServerClock final : public testing_support::ServerClockStub {
 public:
  // Stays unverified, yet the provider ticks in these tests: it goes by the wait finishing, not by
  // this state.
  EServerClockState State() const override { return EServerClockState::Unverified; }
  using Interfaces = engine::di::Implements<IServerClock>;

  engine::Task<> WaitForBootSyncAsync(engine::CancellationToken token) override {
    ++waits;
    // Each call overwrites the token with its own, and the calls share one completion source; a
    // wait begun after FinishSync finds it already done.
    this->token = token;
    return sync.Task();
  }
  void FinishSync() { sync.TrySetResult(); }

  int waits = 0;
  engine::CancellationToken token;
  engine::TaskCompletionSource<> sync;
};

// A step that divides a second exactly, so the one-second ticks land on whole seconds of the clock.
class TimeProviderTest : public ::testing::Test {
 protected:
  TimeProviderTest() {
    TimeManager::ResetForTests();
    harness.RunFrames(1);
  }
  ~TimeProviderTest() override {
    // The provider goes first, since its ticking reads TimeManager and must not go on over the
    // reset state.
    if (provider) provider->Dispose();
    TimeManager::ResetForTests();
  }

  // A provider over the current storage whose boot sync is already over; ticking from the next frame.
  void Launch() {
    // The old provider must stop before a new one takes the same storage, or both would tick over
    // it. The sync is finished before Initialize, so the single frame below is enough to begin the
    // ticking.
    if (provider) provider->Dispose();
    serverClock = std::make_shared<ScriptedServerClock>();
    serverClock->FinishSync();
    provider = std::make_shared<TimeProvider>(storage, serverClock);
    provider->Initialize();
    harness.RunFrames(1);
  }

  // Returns an index into counters, which stays valid as the vector grows. The handler shares
  // ownership of the count, so a late expiry still has somewhere to write.
  int CountExpiries(const std::string& key) {
    auto count = std::make_shared<int>(0);
    counters.push_back(count);
    provider->OnEventExpired(key).Subscribe([count] { ++*count; });
    return static_cast<int>(counters.size()) - 1;
  }
  int Expiries(int counter) const { return *counters[counter]; }

  bool IsStored(const std::string& key) const {
    EventModel model;
    return storage->TryGet(key, model);
  }
  EventModel Stored(const std::string& key) const {
    EventModel model;
    EXPECT_TRUE(storage->TryGet(key, model)) << key;
    return model;
  }

  testing_support::Harness harness{0.25};
  // Kept across Launch, so a second launch in one test finds the events of the first.
  std::shared_ptr<TimeProviderStorage> storage = std::make_shared<TimeProviderStorage>();
  std::shared_ptr<ScriptedServerClock> serverClock;
  std::shared_ptr<TimeProvider> provider;
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(TimeProviderTest, ARunningEventIsKeptAndAnExpiredOneIsReplacedWithFreshObservables) {
  Launch();
  const DateTime start = TimeManager::UtcNow();
  provider->TryStartEvent("Offer_7", start, Minutes(10));
  const auto firstTimeLeft = provider->GetTimeLeft("Offer_7");

  // The first event has 10 min left, so this start, with another time and length, must change
  // neither the stored model nor the observable handed out.
  provider->TryStartEvent("Offer_7", start + Minutes(1), Minutes(30));
  EXPECT_EQ(Stored("Offer_7"), (EventModel{start, Minutes(10)}));
  EXPECT_EQ(provider->GetTimeLeft("Offer_7"), firstTimeLeft);

  std::vector<TimeSpan> seenByOldObserver;
  firstTimeLeft->Subscribe([&](const TimeSpan& left) { seenByOldObserver.push_back(left); });
  // 11 min pass over a 10 min event; the next tick finds it about a minute overdue and publishes
  // 0, not a negative value.
  harness.JumpWallClock(11 * 60);
  harness.RunFor(1);
  ASSERT_TRUE(provider->IsExpired("Offer_7"));
  EXPECT_EQ(firstTimeLeft->Value(), TimeSpan::Zero());

  const DateTime restart = TimeManager::UtcNow();
  // Now that the event is expired the same call replaces it, and callers holding the old
  // observable have to ask for the new one.
  provider->TryStartEvent("Offer_7", restart, Minutes(5));
  EXPECT_EQ(Stored("Offer_7"), (EventModel{restart, Minutes(5)}));
  const auto secondTimeLeft = provider->GetTimeLeft("Offer_7");
  EXPECT_NE(secondTimeLeft, firstTimeLeft);
  EXPECT_EQ(secondTimeLeft->Value(), Minutes(5));
  // Three ticks move the new observable from 5:00 to 4:57, while the old one must publish nothing
  // more.
  const std::size_t oldUpdates = seenByOldObserver.size();
  harness.RunFor(3);
  EXPECT_EQ(seenByOldObserver.size(), oldUpdates) << "the replaced observable is released";
  EXPECT_EQ(secondTimeLeft->Value(), Minutes(5) - Seconds(3));
}

TEST_F(TimeProviderTest, AnEventRunningOutWhileTheGameRunsFiresOnceAtItsEndTickAndStaysAtZero) {
  Launch();
  // The ticks come every whole second from here, so the third one lands on the exact end.
  const DateTime end = TimeManager::UtcNow() + Seconds(3);
  provider->TryStartEvent("TaxiRecovery_42", TimeManager::UtcNow(), Seconds(3));
  std::vector<TimeSpan> timeLeft;
  // Subscribing delivers the current value at once, which is the leading 3 s in the expected list.
  provider->GetTimeLeft("TaxiRecovery_42")->Subscribe([&](const TimeSpan& left) {
    timeLeft.push_back(left);
  });
  std::vector<DateTime> firedAt;
  // At the end tick the time left is 0, which fires the expiry, but IsExpired needs the clock to
  // be past the end: at start plus 3 s it is still false.
  std::vector<bool> expiredWhenFired;
  provider->OnEventExpired("TaxiRecovery_42").Subscribe([&] {
    firedAt.push_back(TimeManager::UtcNow());
    expiredWhenFired.push_back(provider->IsExpired("TaxiRecovery_42"));
  });

  // Three more ticks follow the end, to show that neither the expiry nor the zero repeats.
  harness.RunFor(6);

  EXPECT_THAT(timeLeft, ::testing::ElementsAre(Seconds(3), Seconds(2), Seconds(1), TimeSpan::Zero()));
  ASSERT_THAT(firedAt, ::testing::ElementsAre(end));
  EXPECT_THAT(expiredWhenFired, ::testing::ElementsAre(false)) << "not expired at the exact end tick";
  EXPECT_TRUE(provider->IsExpired("TaxiRecovery_42"));
  EXPECT_EQ(provider->GetTimeLeft("TaxiRecovery_42")->Value(), TimeSpan::Zero());
}

TEST_F(TimeProviderTest, AnObserverThatRestartsTheEventAtZeroLeavesTheEndHeardByEveryObserver) {
  Launch();
  // Ends between two ticks, so the tick that sees it over finds it expired and a start replaces it.
  provider->TryStartEvent("TaxiRecovery_9", TimeManager::UtcNow(), TimeSpan::FromMilliseconds(2500));
  const auto oldTimeLeft = provider->GetTimeLeft("TaxiRecovery_9");
  // Ticks at 1, 2 and 3 s find 1.5 s, 0.5 s and -0.5 s left; the last is published as 0. This
  // observer then starts a new event under the same key in the middle of that publication, so the
  // provider must finish with the old event's observers although the key already has a new one.
  oldTimeLeft->Subscribe([&](const TimeSpan& left) {
    if (left == TimeSpan::Zero())
      provider->TryStartEvent("TaxiRecovery_9", TimeManager::UtcNow(), Minutes(1));
  });
  std::vector<TimeSpan> seenLater;
  oldTimeLeft->Subscribe([&](const TimeSpan& left) { seenLater.push_back(left); });
  const int fired = CountExpiries("TaxiRecovery_9");

  harness.RunFor(3);

  ASSERT_FALSE(seenLater.empty());
  EXPECT_EQ(seenLater.back(), TimeSpan::Zero()) << "an observer after the restarting one hears the zero";
  EXPECT_EQ(Expiries(fired), 1) << "the ended event's expiry still fires";
  EXPECT_EQ(Stored("TaxiRecovery_9").Duration, Minutes(1));
  EXPECT_NE(provider->GetTimeLeft("TaxiRecovery_9"), oldTimeLeft);
  EXPECT_GT(provider->GetTimeLeft("TaxiRecovery_9")->Value(), TimeSpan::Zero());
}

TEST_F(TimeProviderTest, IsExpiredTurnsOneTickAfterTheEnd) {
  Launch();
  const DateTime start = TimeManager::UtcNow();
  provider->TryStartEvent(ETimeProviderEvent::PremiumAdvertisement, start, Minutes(2));
  EXPECT_EQ(provider->GetEndTime(ETimeProviderEvent::PremiumAdvertisement), start + Minutes(2));

  // The clock is set without running a frame, so no tick comes in between: IsExpired has to work
  // from the clock itself.
  harness.clock().SetUtcNow(start + Minutes(2));
  EXPECT_FALSE(provider->IsExpired(ETimeProviderEvent::PremiumAdvertisement));
  harness.clock().SetUtcNow(start + Minutes(2) + TimeSpan::FromTicks(1));
  EXPECT_TRUE(provider->IsExpired(ETimeProviderEvent::PremiumAdvertisement));
}

TEST_F(TimeProviderTest, KeysThatAreNotStoredReadAsExpiredAndStayUnstored) {
  Launch();
  const int fired = CountExpiries("OfferTimer_none");
  bool isExpired = true;

  EXPECT_FALSE(provider->TryLoadEvent("OfferTimer_none", isExpired));
  // The flag is false although IsExpired says true for the same key: it has a meaning only when
  // TryLoadEvent returns true.
  EXPECT_FALSE(isExpired);
  EXPECT_TRUE(provider->IsExpired("OfferTimer_none"));
  EXPECT_EQ(provider->GetEndTime("OfferTimer_none"), TimeManager::UtcNow());
  const auto timeLeft = provider->GetTimeLeft("OfferTimer_none");
  EXPECT_EQ(timeLeft->Value(), TimeSpan::Zero());
  EXPECT_NE(provider->GetTimeLeft("OfferTimer_none"), timeLeft) << "a stand-in is not kept";

  harness.RunFor(3);
  EXPECT_EQ(Expiries(fired), 0);
  // UtcDay comes from the ticking; none of the lookups above added a key.
  EXPECT_THAT(storage->AllKeys(), ::testing::ElementsAre("UtcDay"));
}

TEST_F(TimeProviderTest, TickingStartsOnlyAfterTheBootSync) {
  storage->Set("StarterPack", {TimeManager::UtcNow(), Minutes(5)});
  serverClock = std::make_shared<ScriptedServerClock>();
  provider = std::make_shared<TimeProvider>(storage, serverClock);
  provider->Initialize();
  const auto timeLeft = provider->GetTimeLeft(ETimeProviderEvent::StarterPack);
  // Initialize gives stored events their observables at once, so readers have a value before the
  // boot sync ends.
  EXPECT_EQ(timeLeft->Value(), Minutes(5));

  harness.RunFor(10);
  EXPECT_EQ(serverClock->waits, 1);
  EXPECT_EQ(timeLeft->Value(), Minutes(5)) << "no refresh before the sync";
  EXPECT_FALSE(IsStored("UtcDay"));

  serverClock->FinishSync();
  harness.RunFrames(1);
  EXPECT_TRUE(IsStored("UtcDay"));
  harness.RunFor(1);
  // One tick has passed: the value catches up with the full 10 s waited before the sync, so it is
  // below 4:50.
  EXPECT_EQ(timeLeft->Value(), provider->GetEndTime(ETimeProviderEvent::StarterPack) - TimeManager::UtcNow());
  EXPECT_LT(timeLeft->Value(), Minutes(5) - Seconds(10));
}

TEST_F(TimeProviderTest, DisposeDuringTheBootSyncCancelsTheStart) {
  serverClock = std::make_shared<ScriptedServerClock>();
  provider = std::make_shared<TimeProvider>(storage, serverClock);
  provider->Initialize();
  provider->Dispose();
  EXPECT_TRUE(serverClock->token.IsCancellationRequested());

  // The stub ignores cancellation and completes the wait normally, so the provider itself has to
  // notice that it was disposed before it starts ticking.
  serverClock->FinishSync();
  harness.RunFor(3);
  EXPECT_TRUE(storage->AllKeys().empty()) << "no UtcDay, no ticking";
}

TEST_F(TimeProviderTest, UtcDaySpansTheUtcDayOfGameTimeAndRollsOverAtMidnight) {
  // Game time runs ahead of the device clock: the day follows the game clock.
  const DateTime device = TimeManager::ClockUtcNow();
  // The ticking starts one frame after the launch, on 23:59:58 exactly.
  const DateTime gameStart = Utc(2026, 1, 15, 23, 59, 57) + TimeSpan::FromMilliseconds(750);
  // The debug offset puts game time at 23:59:57.75, and the frame inside Launch makes it 23:59:58.
  // The device's date plays no part in the stored day.
  TimeManager::SetDebugOffset(gameStart - device);
  Launch();
  EXPECT_EQ(Stored("UtcDay"), (EventModel{Utc(2026, 1, 15), TimeSpan::FromDays(1)}));
  provider->MarkOnePerDayEventUsed("daily_ad");
  EXPECT_TRUE(provider->OnePerDayEventUsed("daily_ad"));
  EXPECT_FALSE(provider->OnePerDayEventUsed("other"));

  std::vector<DateTime> rollovers;
  provider->OnEventExpired(ETimeProviderEvent::UtcDay).Subscribe([&] {
    rollovers.push_back(TimeManager::UtcNow());
  });
  // Ticks come at 23:59:59, 00:00:00 and 00:00:01; the middle one rolls the day over, once.
  harness.RunFor(3);

  // The tick lands on the exact midnight tick, where the old day does not read as expired yet.
  ASSERT_THAT(rollovers, ::testing::ElementsAre(Utc(2026, 1, 16)));
  EXPECT_FALSE(provider->OnePerDayEventUsed("daily_ad"));
  EXPECT_EQ(Stored("UtcDay"), (EventModel{Utc(2026, 1, 16), TimeSpan::FromDays(1)}));
  EXPECT_EQ(provider->GetEndTime(ETimeProviderEvent::UtcDay), Utc(2026, 1, 17));

  // The rollover keeps listening: the next day rolls over too, here in the middle of a tick.
  provider->MarkOnePerDayEventUsed("daily_ad");
  // Game time is 16 January 00:00:01; this makes it 17 January 00:00:01.3, past the end of the
  // stored day. The new day still starts at midnight, not at the moment it was noticed.
  TimeManager::SetDebugOffset(TimeManager::DebugOffset() + TimeSpan::FromDays(1) +
                              TimeSpan::FromMilliseconds(300));
  harness.RunFor(2);
  EXPECT_FALSE(provider->OnePerDayEventUsed("daily_ad"));
  EXPECT_EQ(Stored("UtcDay"), (EventModel{Utc(2026, 1, 17), TimeSpan::FromDays(1)}));
}

TEST_F(TimeProviderTest, AStoredUtcDayOfTodayIsKeptAndOneOfAnEarlierDayIsReplacedAtStart) {
  const DateTime today = TimeManager::UtcNow().Date();
  storage->Set("UtcDay", {today, TimeSpan::FromDays(1)});
  Launch();
  EXPECT_EQ(Stored("UtcDay"), (EventModel{today, TimeSpan::FromDays(1)}));

  // Launch disposes this provider a second time, so Dispose has to bear repeated calls.
  provider->Dispose();
  // A day three dates old is replaced by today in one go and leaves no trace of the days between.
  storage->Set("UtcDay", {today - TimeSpan::FromDays(3), TimeSpan::FromDays(1)});
  Launch();
  EXPECT_EQ(Stored("UtcDay"), (EventModel{today, TimeSpan::FromDays(1)}));
}

TEST_F(TimeProviderTest, StorageChangesAreReportedForWriting) {
  // The expected a is compared only while the key is stored, so the case that removes it leaves
  // the value empty.
  struct Case {
    const char* name;
    std::function<void(ITimeProviderStorage&)> change;
    int notifications;
    std::vector<std::string> keys;
    EventModel a;
  };
  const EventModel first{Utc(2026, 1, 1), Minutes(1)};
  const EventModel second{Utc(2026, 2, 1), Minutes(2)};
  const std::vector<Case> cases = {
      {"add of a new key", [&](ITimeProviderStorage& s) { s.Add("b", first); }, 1, {"a", "b"}, first},
      {"add of a stored key keeps it", [&](ITimeProviderStorage& s) { s.Add("a", second); }, 1, {"a"}, first},
      {"set replaces", [&](ITimeProviderStorage& s) { s.Set("a", second); }, 1, {"a"}, second},
      {"remove of a stored key", [&](ITimeProviderStorage& s) { s.Remove("a"); }, 1, {}, {}},
      {"remove of an absent key", [&](ITimeProviderStorage& s) { s.Remove("zzz"); }, 0, {"a"}, first},
  };
  // Add notifies even when the key exists and nothing changes, as the count of 1 in the second
  // case shows; removing an absent key does not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TimeProviderStorage s;
    s.Set("a", first);
    int notifications = 0;
    s.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++notifications; });
    c.change(s);
    EXPECT_EQ(notifications, c.notifications);
    EXPECT_EQ(s.AllKeys(), c.keys);
    EventModel a;
    if (s.TryGet("a", a)) {
      EXPECT_EQ(a, c.a);
    }
  }
}

TEST_F(TimeProviderTest, TimerTextsCountWholeSecondsAndNeverGoBelowZero) {
  auto terms = std::make_shared<engine::localization::LocalizationManager>();
  for (const char* unit : {"d", "h", "m", "s"}) terms->SetTerm("en", std::string("Timers/") + unit, unit);
  engine::di::Container container;
  terms->LoadLanguageList(R"([{"name": "English", "code": "en"}])");
  container.BindInstance(terms);
  container.BindInterfacesTo<UserSettingsStorage>().AsSingle();
  container.BindInterfacesTo<LocalizationProvider>().AsSingle();
  container.Install<ServiceLocatorInstaller>();
  container.ResolveNonLazy();
  // Suffix texts may be cached from an earlier use, so the cache is dropped here to pick up the
  // terms set above, and once more at the end so that later tests do not inherit them.
  MFormat::InvalidateSuffixCache();
  Launch();

  struct Case {
    TimeSpan duration;
    const char* text;
  };
  // Fractions are cut, not rounded, and the two units shown depend on the size: 59.9 s stays 59 s,
  // 3725.999 s is 1 h 2 min with the rest dropped, and 2 days 7 s shows days and hours.
  const std::vector<Case> cases = {
      {TimeSpan::FromMilliseconds(59'900), "00m:59s"},
      {Seconds(3725) + TimeSpan::FromMilliseconds(999), "01h:02m"},
      {Seconds(-5), "00m:00s"},
      {TimeSpan::FromDays(2) + Seconds(7), "02d:00h"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(provider->FormatTimerString(c.duration), c.text) << c.duration.ToString();
  EXPECT_EQ(provider->FormatTimerString(90.7f), "01m:30s");
  EXPECT_EQ(provider->FormatTimerString(-1.5f), "00m:00s");
  MFormat::InvalidateSuffixCache();
}

// Timed events through the save files: what one run wrote, the next run reads.
class TimeProviderRestartTest : public TimeProviderTest {
 protected:
  TimeProviderRestartTest() {
    settings->savePlayerDataFolderName = "PlayerData";
    // Plain files; the key and vector below are still needed to construct the encryption object.
    settings->encryptionEnabled = false;
  }

  std::unique_ptr<DefaultSaveBehaviour> SaveFiles() {
    // A new object per call, so that loading cannot draw on anything the saving one kept in
    // memory.
    return std::make_unique<DefaultSaveBehaviour>(std::make_shared<AESEncryption>(kKey, kIv), settings);
  }

  static constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";
  static constexpr const char* kIv = "ABCDEFGHIJKLMNOP";
  engine::TestDataFolder folder;
  std::shared_ptr<PlayerDataStorageSettings> settings = std::make_shared<PlayerDataStorageSettings>();
};

TEST_F(TimeProviderRestartTest, EventsSurviveARestartAndOnlyThoseSeenRunningFire) {
  Launch();
  const DateTime start = TimeManager::UtcNow();
  provider->TryStartEvent(ETimeProviderEvent::StarterPack, start, TimeSpan::FromHours(1));
  provider->TryStartEvent("Offer_7", start, Minutes(1));
  bool queued = false;
  storage->OnDataChanged().Subscribe([&](IPlayerDataStorage&) { queued = true; });
  provider->TryStartEvent("OfferGroupCooldown_3", start, Minutes(30));
  EXPECT_TRUE(queued);
  SaveFiles()->SaveObject(*storage);
  provider->Dispose();
  provider.reset();

  // Ten minutes with the game closed.
  harness.JumpWallClock(10 * 60);
  storage = std::make_shared<TimeProviderStorage>();
  storage->SetDataSilent(SaveFiles()->LoadObject(*storage));
  Launch();

  bool isExpired = true;
  EXPECT_TRUE(provider->TryLoadEvent(ETimeProviderEvent::StarterPack, isExpired));
  EXPECT_FALSE(isExpired);
  EXPECT_EQ(provider->GetEndTime(ETimeProviderEvent::StarterPack), start + TimeSpan::FromHours(1));
  EXPECT_TRUE(provider->TryLoadEvent("Offer_7", isExpired));
  EXPECT_TRUE(isExpired);
  const auto offerTimeLeft = provider->GetTimeLeft("Offer_7");
  // One minute long and ten minutes closed leaves about -9 min. Loading keeps the negative value,
  // whereas an event that ends while ticking is published as 0.
  EXPECT_LT(offerTimeLeft->Value(), TimeSpan::Zero()) << "ran out while the game was closed";
  const int offerFired = CountExpiries("Offer_7");
  const int packFired = CountExpiries("StarterPack");
  const auto packTimeLeft = provider->GetTimeLeft(ETimeProviderEvent::StarterPack);

  harness.RunFor(3);
  EXPECT_EQ(Expiries(offerFired), 0);
  EXPECT_EQ(packTimeLeft->Value(), start + TimeSpan::FromHours(1) - TimeManager::UtcNow());
  EXPECT_LT(packTimeLeft->Value(), Minutes(50));

  // Takes the clock a few seconds past the hour; the pack was seen running in this run, so it
  // fires, while the offer, over at load, stays silent.
  harness.JumpWallClock(50 * 60);
  harness.RunFor(2);
  EXPECT_EQ(Expiries(packFired), 1);
  EXPECT_EQ(Expiries(offerFired), 0);
}

TEST_F(TimeProviderRestartTest, TheSaveFileHoldsStartAndDurationAsTexts) {
  storage->Set("Offer_1", {Utc(2026, 1, 15, 9, 0, 0), Minutes(90)});
  const auto saves = SaveFiles();
  saves->SaveObject(*storage);
  const engine::Json file = engine::json::Parse(*saves->LoadRawJson(*storage));
  EXPECT_EQ(file["Version"], "1.40.0");
  const engine::Json& entry = file["TimeEvents"]["Offer_1"];
  ASSERT_TRUE(entry["StartTime"].is_string()) << engine::json::Write(file);
  ASSERT_TRUE(entry["Duration"].is_string());
  EXPECT_EQ(entry["Duration"], "01:30:00");
}

// A 1.39.0 document as earlier builds wrote it: runtime values beside start and duration.
TEST(TimeProviderMigrationTest, TimeLeftAndExpiredAreDroppedAndStartAndDurationKept) {
  TimeProviderModel model;
  model.TimeEvents.Set("Offer_1", {Utc(2026, 1, 10, 12), Minutes(45)});
  model.TimeEvents.Set("UtcDay", {Utc(2026, 1, 10), TimeSpan::FromDays(1)});
  // The model is written in the current format and then aged by hand: the version goes back to
  // 1.39.0 and the two runtime fields are added.
  engine::Json document = engine::serialization::ToJson(model, SaveJsonSettings());
  document["Version"] = "1.39.0";
  for (auto& [key, entry] : document["TimeEvents"].items()) {
    entry["TimeLeft"] = "00:10:00";
    entry["Expired"] = false;
  }
  // Added after the loop, which sets fields on each entry and would not work on a number.
  document["TimeEvents"]["Broken"] = 7;

  PlayerDataMigrationRunner runner({std::make_shared<TimeProviderMigration_1_40_0>()});
  ModelsData documents;
  documents.Set(ModelType::Of<TimeProviderModel>(), document);
  ModelTypeSet unsaved;
  const ModelTypeSet needed = runner.CheckIfNeedMigration(documents);
  ASSERT_TRUE(needed.Contains(ModelType::Of<TimeProviderModel>()));
  runner.MigrateModelsData(documents, needed, unsaved);

  engine::Json migrated = documents.At(ModelType::Of<TimeProviderModel>());
  EXPECT_EQ(migrated["Version"], "1.40.0");
  EXPECT_EQ(migrated["TimeEvents"]["Broken"], 7) << "entries that are no objects are left alone";
  // Taken out before the typed read, which expects an event under each key.
  migrated["TimeEvents"].erase("Broken");
  const auto read =
      ModelType::Of<TimeProviderModel>().Read(migrated, SaveJsonSettings()).As<TimeProviderModel>();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->TimeEvents, model.TimeEvents);
  EXPECT_FALSE(migrated["TimeEvents"]["Offer_1"].contains("TimeLeft"));
  EXPECT_FALSE(migrated["TimeEvents"]["Offer_1"].contains("Expired"));
}

TEST(TimeProviderMigrationTest, TimeEventsThatAreNoObjectBecomeEmpty) {
  // Missing, null, array and string: none can hold events by key, so the migration puts an empty
  // object in their place instead of failing.
  const std::vector<std::string> documents = {
      R"({"Version":"1.39.0"})",
      R"({"Version":"1.39.0","TimeEvents":null})",
      R"({"Version":"1.39.0","TimeEvents":[{"StartTime":"2026-01-01T00:00:00Z"}]})",
      R"({"Version":"1.39.0","TimeEvents":"soon"})",
  };
  TimeProviderMigration_1_40_0 migration;
  StorageModelsCache cache{ModelsData()};
  for (const std::string& text : documents) {
    const engine::Json migrated = migration.Migrate(engine::json::Parse(text), cache);
    EXPECT_EQ(engine::json::Write(migrated["TimeEvents"]), "{}") << text;
  }
}

TEST(TimeProviderInstallerTest, BindsTheProviderEagerlyAndTheCheatEndsALimitTimer) {
  testing_support::Harness harness{0.25};
  TimeManager::ResetForTests();
  engine::di::Container container;
  struct Bindings final : engine::di::Installer {
    void InstallBindings(engine::di::Container& c) override {
      c.BindInterfacesTo<ScriptedServerClock>().AsSingle();
      c.Bind<engine::console::DebugConsole>()
          .FromMethod([] { return std::make_shared<engine::console::DebugConsole>(); })
          .AsSingle();
      c.Install<TimeProviderInstaller>();
      c.Install<ServiceLocatorInstaller>();
    }
  } bindings;
  container.Build({&bindings});

  const auto provider = container.Resolve<ITimeProvider>();
  // Two resolves under different interfaces must give one object; both are cast to TimeProvider so
  // that pointers of the same type are compared.
  EXPECT_EQ(std::dynamic_pointer_cast<TimeProvider>(container.Resolve<IConfigRequiredInitializer>()),
            std::dynamic_pointer_cast<TimeProvider>(provider));
  const auto storage = container.Resolve<ITimeProviderStorage>();
  EXPECT_EQ(container.ResolveAll<IPlayerDataStorage>().size(), 1u);
  EXPECT_EQ(container.ResolveAll<IPlayerDataMigration>().size(), 1u);

  const DateTime now = TimeManager::UtcNow();
  provider->TryStartEvent("LimitsTimer_sword", now, TimeSpan::FromHours(6));
  provider->TryStartEvent("LimitsTimer_shield", now, TimeSpan::FromHours(6));
  auto& console = *container.Resolve<engine::console::DebugConsole>();
  EXPECT_TRUE(console.Execute("shop_skip_limits sword").ok);
  // No timer exists for axe: the command still succeeds, and the key list below shows that it
  // creates none.
  EXPECT_TRUE(console.Execute("shop_skip_limits axe").ok);

  EventModel sword;
  ASSERT_TRUE(storage->TryGet("LimitsTimer_sword", sword));
  // The cheat keeps the start and sets the duration to zero, so the end equals now; the clock has
  // to move one tick before the timer reads as expired.
  EXPECT_EQ(sword, (EventModel{now, TimeSpan::Zero()}));
  harness.clock().Advance(TimeSpan::FromTicks(1));
  EXPECT_TRUE(provider->IsExpired("LimitsTimer_sword"));
  EXPECT_FALSE(provider->IsExpired("LimitsTimer_shield"));
  // UtcDay is absent because the boot sync is not finished here and no frame runs.
  EXPECT_THAT(storage->AllKeys(), ::testing::UnorderedElementsAre("LimitsTimer_sword", "LimitsTimer_shield"));
  container.Dispose();
}

}  // namespace time_provider_test
