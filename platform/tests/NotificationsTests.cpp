/*
 * Follows a notification from the manager's scheduling rules to the platform call and the stored
 * record, and then checks the Android service, the storage, the import of older saves and the
 * installer on their own. The manager fixture puts a recorder in place of the platform but uses
 * the real storage, so sent times are read from one and surviving records from the other. Rules
 * that look at delivered notifications work only after a permission answer has initialised the
 * manager, so the tests fill `delivered` first and call Initialise afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "platform/notifications/NotificationsInstaller.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/notifications/NotificationsMigration_1_36_0.h"
#include "platform/notifications/NotificationsModel.h"
#include "platform/notifications/NotificationsStorage.h"
#include "platform/notifications/Notifications_Android.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/SaveJsonSettings.h"
#include "sdk/notifications/LocalNotifications.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"

namespace notifications_tests {

using engine::DateTime;
using ::testing::ElementsAre;

// The platform side: records what reaches it; ids it picks count up from 500; `delivered` answers
// Delivered for its ids; Init answers at once with `answer` when set.
class RecordingNotifications final : public INotifications {
 public:
  // Without an answer the task still completes, but the callback is not called.
  engine::Task<> Init(std::function<void(ENotificationPermissionState)> onAnswer) override {
    if (answer) onAnswer(*answer);
    co_return;
  }
  std::int32_t SendNotification(const std::string& title, const std::string& text, DateTime time,
                                std::int32_t id) override {
    // -1 leaves the choice to the platform. The id really used is returned so that the manager can
    // record it: the first pick is 500, the next 501, while an explicit 1001 passes through and
    // uses up none.
    const std::int32_t sentId = id == -1 ? nextId++ : id;
    sent.push_back({title, text, time, sentId});
    return sentId;
  }
  NotificationStatus GetNotificationStatus(std::int32_t id) override {
    // Every id not listed counts as Scheduled, even one that was never sent.
    return delivered.count(id) ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
  }
  void ClearNotification(std::int32_t id) override { calls.push_back("clear " + std::to_string(id)); }
  void ClearAllNotifications() override { calls.push_back("clear all"); }

  struct Sent {
    std::string title, text;
    DateTime time;
    std::int32_t id;
  };
  std::optional<ENotificationPermissionState> answer;
  std::set<std::int32_t> delivered;
  std::vector<Sent> sent;
  // Clear requests in order of arrival; sends are kept apart in `sent`. Tests that compare this
  // list exactly empty it after Initialise, so that only the calls under test are in it.
  std::vector<std::string> calls;
  std::int32_t nextId = 500;
};

// Today at the given local time (the virtual device clock runs at UTC+0).
DateTime At(int hour, int minute = 0, double seconds = 0, int dayOffset = 0) {
  // Counts from the device's current date, so it has to be called after the clock is set. With the
  // fixture's 10 March, At(9, 15, 0, 1) is 09:15 on the 11th.
  return DateTime::Today().AddDays(dayOffset).AddHours(hour).AddMinutes(minute).AddSeconds(seconds);
}

// The day of the month is part of the text, so a move to the next day shows up: At(9, 15, 0, 1)
// gives "11 09:15:00". Fractions of a second are not compared.
std::string Hm(DateTime time) { return time.ToString("dd HH:mm:ss"); }

// A manager with hours 9 to 21, a 30-minute lead, 180 minutes apart and three of a kind a day; the device
// clock reads 10:00.
class NotificationsManagerTest : public ::testing::Test {
 protected:
  NotificationsManagerTest() {
    h.Boot();
    // At 10:00 the 30-minute lead ends at 10:30, which is the earliest time a scheduled request
    // can get in these tests.
    h.clock().SetUtcNow(DateTime(2026, 3, 10, 10, 0, 0, 0, engine::DateTimeKind::Utc));
    auto& object = engine::GameObject::Create("Notifications");
    manager = &object.AddComponent<NotificationsManager>();
    manager->storage = storage;
    manager->localization = localization;
    // A request that sets no title is sent with this translation.
    localization->terms[DeviceLanguage::English]["Main/notifications.title"] = "Dromak";
    manager->Setup(platform);
  }

  // The default id of -1 asks for an automatic id, which also puts the request under the spacing
  // between automatic ones.
  NotificationArgs Request(NotificationType type, DateTime time, std::int32_t id = -1) {
    NotificationArgs args;
    args.Type = type;
    args.Text = "text";
    args.DateTime = time;
    args.Id = id;
    return args;
  }

  // Puts a record straight into the storage as if it had been sent earlier, past the manager's
  // rules and the platform. The returned pointer is the stored record itself, so a test can watch
  // its status change.
  std::shared_ptr<NotificationData> Record(NotificationType type, DateTime time, std::int32_t id) {
    auto record = std::make_shared<NotificationData>();
    record->Type = type;
    record->DateTime = time;
    record->Id = id;
    storage->AddSentNotification(record);
    return record;
  }

  // The platform reports the permission answer: the manager is initialised from now on.
  void Initialise() {
    // Any answer would do, since a Denied one initialises the manager too. The same call brings
    // the delivered statuses into the records, so `delivered` has to be filled before it.
    platform->answer = ENotificationPermissionState::Authorized;
    manager->RequestPermissionAndInit();
  }

  // At least one send must have happened, since back() on an empty vector is undefined.
  DateTime LastSentTime() const { return platform->sent.back().time; }

  testing_support::Harness h;
  std::shared_ptr<RecordingNotifications> platform = std::make_shared<RecordingNotifications>();
  std::shared_ptr<NotificationsStorage> storage = std::make_shared<NotificationsStorage>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  NotificationsManager* manager = nullptr;
};

// The lead time and the quiet hours, on an explicit id (no gap between automatic ones). Minutes are whole
// minutes truncated, so 29.6 minutes ahead counts as 29 and gains one.
TEST_F(NotificationsManagerTest, ATimeIsPushedPastTheLeadTimeAndOutOfTheNightHours) {
  struct Case {
    const char* name;
    DateTime requested;
    DateTime scheduled;
  };
  const Case cases[] = {
      {"in the allowed hours", At(13, 20), At(13, 20)},
      {"above the last hour: the first hour of the next day, same minutes", At(22, 15), At(9, 15, 0, 1)},
      {"below the first hour: the first hour of that day", At(7, 40, 0, 1), At(9, 40, 0, 1)},
      {"ten minutes ahead: moved to the lead time", At(10, 10), At(10, 30)},
      {"29.6 minutes ahead counts 29: one more minute", At(10, 29, 36), At(10, 30, 36)},
      {"a time already past: moved to the lead time", At(8, 0), At(10, 30)},
  };
  // A request too close to now gains the whole minutes it lacks and keeps its seconds. 10:10 is 10
  // minutes ahead and gains 20, 10:29:36 counts as 29 and gains 1, and 08:00 is 120 minutes behind
  // and gains 150, which gives 10:30.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manager->ScheduleNotification(Request(NotificationType::Energy, c.requested, 1001));
    EXPECT_EQ(Hm(LastSentTime()), Hm(c.scheduled));
  }
}

// The gap after the last delivered notification of today applies once the manager is initialised, before
// the quiet hours; a gap of 179.4 minutes counts as 179.
TEST_F(NotificationsManagerTest, ANotificationDeliveredTodayKeepsTheNextOneThreeHoursAway) {
  Record(NotificationType::Energy, At(12, 0), 7);
  manager->ScheduleNotification(Request(NotificationType::OfflineBonus, At(13, 0), 41001));
  EXPECT_EQ(Hm(LastSentTime()), Hm(At(13, 0))) << "not initialised: nothing is known to be delivered";

  platform->delivered = {7};
  Initialise();
  EXPECT_EQ(Hm(manager->LastDeliveredToday()), Hm(At(12, 0)));
  // 13:00 is 60 minutes after the delivery at 12:00 and gains the missing 120. Below, 14:59:24
  // counts as 179 and gains one minute, while 20:30 is 510 minutes away and still within the
  // allowed hours, so it stays.
  manager->ScheduleNotification(Request(NotificationType::OfflineBonus, At(13, 0), 41001));
  EXPECT_EQ(Hm(LastSentTime()), Hm(At(15, 0)));
  manager->ScheduleNotification(Request(NotificationType::OfflineBonus, At(14, 59, 24), 41001));
  EXPECT_EQ(Hm(LastSentTime()), Hm(At(15, 0, 24)));
  manager->ScheduleNotification(Request(NotificationType::OfflineBonus, At(20, 30), 41001));
  EXPECT_EQ(Hm(LastSentTime()), Hm(At(20, 30)));
}

// Three delivered notifications of a kind today stop that kind, not the others; a forced one is sent
// anyway, as asked, and leaves no record.
TEST_F(NotificationsManagerTest, TheDailyCapStopsOneKindAndAForcedSendIgnoresIt) {
  // The ids double as minutes, giving deliveries at 09:01, 09:02 and 09:03 today, which fill the
  // cap of three for this kind.
  for (int id = 1; id <= 3; ++id) Record(NotificationType::Energy, At(9, id), id);
  platform->delivered = {1, 2, 3};
  Initialise();
  platform->sent.clear();
  // 18:00 is within the allowed hours and almost nine hours after the last delivery, so the cap is
  // the only rule left that can stop this send.
  manager->ScheduleNotification(Request(NotificationType::Energy, At(18, 0), 1001));
  EXPECT_TRUE(platform->sent.empty());
  manager->ScheduleNotification(Request(NotificationType::OfflineBonus, At(18, 0), 41001));
  ASSERT_EQ(platform->sent.size(), 1u);
  EXPECT_EQ(platform->sent[0].id, 41001);

  const std::size_t records = storage->NotificationsSent().size();
  manager->ForceNotification(Request(NotificationType::Energy, At(23, 30), 1001));
  ASSERT_EQ(platform->sent.size(), 2u);
  EXPECT_EQ(Hm(platform->sent[1].time), Hm(At(23, 30))) << "no lead, gap or quiet hours";
  EXPECT_EQ(storage->NotificationsSent().size(), records);
}

// Automatic ids keep three hours from each other until the app regains focus with the manager
// initialised.
TEST_F(NotificationsManagerTest, AutomaticIdsAreKeptApartUntilFocusComesBack) {
  manager->ScheduleNotification(Request(NotificationType::PvpAttack, At(10, 30)));
  // The first request is exactly 30 minutes ahead and goes out as asked. 11:00 is only 30 minutes
  // after it and gains the missing 150, which gives 13:30.
  manager->ScheduleNotification(Request(NotificationType::PvpAttack, At(11, 0)));
  ASSERT_EQ(platform->sent.size(), 2u);
  EXPECT_EQ(Hm(platform->sent[1].time), Hm(At(13, 30)));
  EXPECT_EQ(platform->sent[1].id, 501) << "the platform's pick is recorded";
  EXPECT_EQ(storage->NotificationsSent().back()->Id, 501);

  h.SetFocus(false);
  h.SetFocus(true);
  // Measured from the 13:30 before it, 14:00 is again 30 minutes away and gains 150.
  manager->ScheduleNotification(Request(NotificationType::PvpAttack, At(14, 0)));
  EXPECT_EQ(Hm(LastSentTime()), Hm(At(16, 30))) << "not initialised: the focus changes nothing";

  Initialise();
  platform->calls.clear();
  h.SetFocus(false);
  h.SetFocus(true);
  EXPECT_THAT(platform->calls, ElementsAre("clear all"));
  // The last automatic send was set for 16:30, so 14:00 can pass unchanged only because the return
  // of focus has dropped the spacing.
  manager->ScheduleNotification(Request(NotificationType::PvpAttack, At(14, 0)));
  EXPECT_EQ(Hm(LastSentTime()), Hm(At(14, 0)));
}

// The same explicit id scheduled again replaces its record; the default title is the translated one.
TEST_F(NotificationsManagerTest, ASecondScheduleUnderTheSameIdReplacesTheRecord) {
  manager->ScheduleNotification(Request(NotificationType::Energy, At(12, 0), 1001));
  manager->ScheduleNotification(Request(NotificationType::Energy, At(14, 0), 1001));
  ASSERT_EQ(storage->NotificationsSent().size(), 1u);
  EXPECT_EQ(Hm(storage->NotificationsSent()[0]->DateTime), Hm(At(14, 0)));
  // Scheduling does not mark the record as Scheduled; its status stays None until a delivery is
  // seen.
  EXPECT_EQ(storage->NotificationsSent()[0]->Status, NotificationStatus::None);
  EXPECT_EQ(platform->sent.back().title, "Dromak");

  NotificationArgs titled = Request(NotificationType::Energy, At(15, 0), 1001);
  titled.Title = "Energy";
  manager->ScheduleNotification(titled);
  EXPECT_EQ(platform->sent.back().title, "Energy");

  // A replaced record that is still held elsewhere is left as it was: the new schedule gets its own.
  const std::shared_ptr<NotificationData> held = storage->NotificationsSent()[0];
  // Writing the new time into the existing object would turn the held 15:00 into 16:00 as well, so
  // the replacement has to be a separate record.
  manager->ScheduleNotification(Request(NotificationType::Energy, At(16, 0), 1001));
  ASSERT_EQ(storage->NotificationsSent().size(), 1u);
  EXPECT_NE(storage->NotificationsSent()[0], held);
  EXPECT_EQ(Hm(storage->NotificationsSent()[0]->DateTime), Hm(At(16, 0)));
  EXPECT_EQ(Hm(held->DateTime), Hm(At(15, 0)));
}

// Clearing by kind cancels every record of the kind and keeps the delivered ones, which still count;
// clearing by id drops that id's undelivered records, and -1 clears everything undelivered.
TEST_F(NotificationsManagerTest, ClearsCancelOnThePlatformAndKeepDeliveredRecords) {
  Record(NotificationType::Energy, At(9, 0), 1);
  Record(NotificationType::Energy, At(12, 0), 1001);
  Record(NotificationType::OfflineBonus, At(12, 0), 41001);
  Record(NotificationType::Dailies, At(13, 0), 41002);
  platform->delivered = {1};
  Initialise();
  platform->calls.clear();

  manager->ClearNotificationsByType(NotificationType::Energy);
  // The delivered notification 1 is cancelled on the platform too, although its record stays in
  // the storage.
  EXPECT_THAT(platform->calls, ElementsAre("clear 1", "clear 1001"));
  std::vector<std::int32_t> ids;
  for (const auto& record : storage->NotificationsSent()) ids.push_back(record->Id);
  EXPECT_THAT(ids, ElementsAre(1, 41001, 41002));

  // 41001 has not been delivered, so its record goes. 41002 stays, because the match is on the id.
  manager->ClearNotificationsById(41001);
  ids.clear();
  for (const auto& record : storage->NotificationsSent()) ids.push_back(record->Id);
  EXPECT_THAT(ids, ElementsAre(1, 41002));

  // Of the two records left, 41002 is undelivered and goes, while the delivered 1 stays. The
  // platform gets one request for everything instead of one per record.
  manager->ClearNotificationsById(-1);
  EXPECT_EQ(platform->calls.back(), "clear all");
  ASSERT_EQ(storage->NotificationsSent().size(), 1u);
  EXPECT_EQ(storage->NotificationsSent()[0]->Status, NotificationStatus::Delivered);
}

// The update drops records of earlier days and marks today's delivered ones in place; a cancelled one of
// today stays undelivered.
TEST_F(NotificationsManagerTest, TheUpdateDropsEarlierDaysAndMarksTheDelivered) {
  // Listed as delivered but dated yesterday: the day decides, so the record is dropped all the
  // same.
  Record(NotificationType::Energy, At(20, 0, 0, -1), 1);
  const auto delivered = Record(NotificationType::Energy, At(9, 30), 2);
  const auto cancelled = Record(NotificationType::Energy, At(11, 0), 3);
  platform->delivered = {1, 2};
  std::vector<ENotificationPermissionState> answers;
  manager->OnNotificationPermissionChanged.Subscribe([&](ENotificationPermissionState s) { answers.push_back(s); });
  // A refusal is still an answer, so the manager counts as initialised and passes it on to its
  // subscribers.
  platform->answer = ENotificationPermissionState::Denied;
  manager->RequestPermissionAndInit();
  EXPECT_TRUE(manager->HasInit());
  EXPECT_THAT(answers, ElementsAre(ENotificationPermissionState::Denied));
  ASSERT_EQ(storage->NotificationsSent().size(), 2u);
  // Both pointers were taken before the update, so a status written to a copy of the record would
  // not be seen here.
  EXPECT_EQ(delivered->Status, NotificationStatus::Delivered);
  // The fake answers Scheduled for id 3, yet the record keeps None: that answer is not copied into
  // it.
  EXPECT_EQ(cancelled->Status, NotificationStatus::None);
  // The status is saved by its name, not as a number. Index 0 is record 2, since yesterday's
  // record is gone.
  EXPECT_EQ(storage->GetJsonToken()->at("NotificationsSent")[0]["Status"], "Delivered");
}

// Without a platform service nothing is sent, cleared or recorded.
TEST_F(NotificationsManagerTest, WithoutAPlatformServiceNothingHappens) {
  // Takes the place of the recorder that the fixture set up. The recorder is still checked below,
  // to show that the manager no longer reaches it.
  manager->Setup(nullptr);
  manager->ScheduleNotification(Request(NotificationType::Energy, At(12, 0), 1001));
  manager->ForceNotification(Request(NotificationType::Energy, At(12, 0), 1001));
  manager->ClearNotificationsById(-1);
  manager->RequestPermissionAndInit();
  EXPECT_TRUE(platform->sent.empty());
  EXPECT_TRUE(platform->calls.empty());
  EXPECT_TRUE(storage->NotificationsSent().empty());
}

// The Android service: channel "default"; with the permission granted nothing is reported; otherwise it
// waits for focus, asks, and any refusal answers Denied. Statuses map onto the game's.
TEST(NotificationsAndroidTest, InitRegistersTheChannelAndAsksOnlyWithoutThePermission) {
  testing_support::Harness h;
  h.Boot();
  struct Case {
    bool granted;
    sdk::notifications::PermissionStatus answer;
    std::optional<ENotificationPermissionState> reported;
  };
  using sdk::notifications::PermissionStatus;
  // The first row would answer Denied if it were asked, so a permission request made in spite of
  // the grant would show up as a reported value.
  const Case cases[] = {{true, PermissionStatus::Denied, std::nullopt},
                        {false, PermissionStatus::Granted, ENotificationPermissionState::Authorized},
                        {false, PermissionStatus::Denied, ENotificationPermissionState::Denied},
                        {false, PermissionStatus::DeniedDontAskAgain, ENotificationPermissionState::Denied}};
  for (const Case& c : cases) {
    auto local = std::make_shared<sdk::notifications::FakeLocalNotifications>();
    local->hasPermission = c.granted;
    local->answer = c.answer;
    Notifications_Android android(local);
    std::optional<ENotificationPermissionState> reported;
    // The callback writes to `reported` by reference, so that variable and the service have to
    // live until the task is done. The task is kept in a local for RunUntil to watch.
    engine::Task<> init = android.Init([&](ENotificationPermissionState s) { reported = s; });
    h.RunUntil([&] { return init.IsCompleted(); }, 200);
    EXPECT_EQ(reported, c.reported);
    ASSERT_FALSE(local->calls.empty());
    // The channel has to be the very first call, before any permission request. Only the beginning
    // of the text is compared, so the channel's other details are left open.
    EXPECT_EQ(local->calls[0].rfind("RegisterChannel default", 0), 0u) << local->calls[0];
  }

  auto local = std::make_shared<sdk::notifications::FakeLocalNotifications>();
  Notifications_Android android(local);
  const DateTime soon = DateTime::Now().AddHours(1);
  EXPECT_EQ(android.SendNotification("Dromak", "full", soon, 1001), 1001);
  EXPECT_EQ(android.GetNotificationStatus(1001), NotificationStatus::Scheduled);
  // Id 7 was never sent, and the Android service answers None for it, unlike the recorder above.
  EXPECT_EQ(android.GetNotificationStatus(7), NotificationStatus::None);
  // 7200 seconds take the clock an hour past the planned time, which turns the same notification
  // from Scheduled into Delivered without another call to the service.
  h.JumpWallClock(7200);
  EXPECT_EQ(android.GetNotificationStatus(1001), NotificationStatus::Delivered);
}

std::shared_ptr<NotificationsModel> ReadModel(const engine::Json& document) {
  return ModelType::Of<NotificationsModel>().Read(document, SaveJsonSettings()).As<NotificationsModel>();
}

TEST(NotificationsStorageTest, ChangesQueueASaveAndRaiseTheirEventsAndALoadRaisesAllThree) {
  NotificationsStorage storage;
  std::vector<std::string> events;
  int queued = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++queued; });
  storage.OnLastNotificationTimeChanged().Subscribe([&](DateTime) { events.push_back("time"); });
  storage.OnNotificationsThisDayChanged().Subscribe([&](std::int32_t n) { events.push_back("day " + std::to_string(n)); });
  storage.OnNotificationsSentChanged().Subscribe(
      [&](const INotificationsStorage::SentList& list) { events.push_back("sent " + std::to_string(list.size())); });

  auto a = std::make_shared<NotificationData>();
  auto b = std::make_shared<NotificationData>(*a);  // equal, not the same record
  storage.AddSentNotification(a);
  storage.AddSentNotification(b);
  storage.RemoveSentNotification(a);
  // The two records have equal contents, so a removal of everything equal would have left the list
  // empty. Only the record passed in may go.
  ASSERT_EQ(storage.NotificationsSent().size(), 1u);
  EXPECT_EQ(storage.NotificationsSent()[0], b);
  storage.SetNotificationsThisDay(2);
  // Two additions, one removal and one change of the day count.
  EXPECT_EQ(queued, 4);

  events.clear();
  engine::Json saved = *storage.GetJsonToken();
  EXPECT_EQ(saved["Version"], "1.36.0");
  // The saved value was 2, so a "day 5" event shows that the loaded document supplies the value,
  // not the state before the load.
  saved["NotificationsThisDay"] = 5;
  storage.SetData(ModelObject::Of(ReadModel(saved)));
  // The order is checked as well: time, day count, list. The time event comes although the time is
  // the same as before.
  EXPECT_THAT(events, ElementsAre("time", "day 5", "sent 1"));

  storage.Dispose();
  events.clear();
  // The setter can still be called after Dispose, but the subscribers no longer hear of it.
  storage.SetNotificationsThisDay(1);
  EXPECT_TRUE(events.empty());
}

// The legacy import, the damaged cases included: a key that is missing or unreadable takes the new model's
// value with a warning, and what comes out always reads as a model.
TEST(NotificationsMigrationTest, ImportsTheLegacyValuesAndFallsBackToDefaultsOnDamage) {
  const DateTime minimum = DateTime::MinValue();
  struct Case {
    const char* legacy;
    std::optional<DateTime> time;  // none: the minimum date
    std::int32_t thisDay;
    std::size_t sent;
    // One warning for each key that falls back and one for each list entry that is dropped. The
    // last row loses the "Bogus" entry and the bare 7, keeps the Energy entry although it has no
    // date, and so expects 2.
    std::size_t warnings;
  };
  const Case cases[] = {
      {R"({"lastNotificationTime":"2026-03-09 18:30:00","notificationsThisDay":2,)"
       R"("notificationsSent":[{"Type":"Energy","DateTime":"2026-03-09T18:30:00","Id":1001,"Status":"None"}]})",
       DateTime(2026, 3, 9, 18, 30, 0), 2, 1, 0},
      {R"({})", std::nullopt, 0, 0, 3},
      {R"({"lastNotificationTime":"yesterday","notificationsThisDay":2,"notificationsSent":[]})", std::nullopt, 2, 0,
       1},
      {R"({"lastNotificationTime":12,"notificationsThisDay":"two","notificationsSent":{}})", std::nullopt, 0, 0, 3},
      {R"({"lastNotificationTime":"2026-03-09","notificationsThisDay":1,)"
       R"("notificationsSent":[{"Type":"Energy","Id":5},{"Type":"Bogus"},7]})",
       DateTime(2026, 3, 9), 1, 1, 2},
  };
  // One migration serves all the rows, so it must not carry values from one import to the next.
  // The log capture is new for each row, which keeps the warning counts apart.
  NotificationsMigration_1_36_0 migration;
  EXPECT_EQ(migration.ToVersion(), engine::Version(1, 36, 0));
  EXPECT_EQ(migration.DataType(), ModelType::Of<NotificationsModel>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legacy);
    engine::LogCapture log;
    const engine::Json migrated =
        migration.Migrate(ModelType::Of<NotificationsModel>().DefaultDocument(), engine::json::Parse(c.legacy));
    const auto model = ReadModel(migrated);
    // Has to come before the fields are read, since the pointer is dereferenced below. A failure
    // here ends the whole test, so the rows after it do not run.
    ASSERT_TRUE(model) << engine::json::Write(migrated);
    // A row without a time expects the minimum date. A legacy date without a time of day, as in
    // the last row, is taken as midnight.
    EXPECT_EQ(model->LastNotificationTime.Ticks(), c.time.value_or(minimum).Ticks());
    EXPECT_EQ(model->NotificationsThisDay, c.thisDay);
    EXPECT_EQ(model->NotificationsSent.size(), c.sent);
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warnings) << log.Dump();
  }
}

TEST(NotificationsInstallerTest, TheStorageIsOneInstanceForItsReadersAndThePlayerData) {
  engine::di::Container container;
  container.Install<NotificationsInstaller>();
  const auto storage = container.Resolve<INotificationsStorage>();
  const auto storages = container.ResolveAll<IPlayerDataStorage>();
  ASSERT_EQ(storages.size(), 1u);
  // The two pointers have different interface types, so one is cast across before the addresses
  // are compared. With two instances, the game would change one storage while the player data
  // saved the other.
  EXPECT_EQ(dynamic_cast<INotificationsStorage*>(storages[0].get()), storage.get());
  const auto legacy = container.ResolveAll<ILegacyPlayerDataMigration>();
  ASSERT_EQ(legacy.size(), 1u);
  // The legacy import has to name the same model that the storage reads, or its result would not
  // match the stored type.
  EXPECT_EQ(legacy[0]->DataType(), ModelType::Of<NotificationsModel>());
}

}  // namespace notifications_tests
