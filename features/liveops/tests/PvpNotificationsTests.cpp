/*
 * Checks that PvpNotificationsController turns the schedule of offline attacks into pending device
 * notifications and takes them back when the schedule changes or the run ends. The fixture wires
 * the controller to a real NotificationsManager, whose output ends in the fake Device. A test
 * writes attack times straight into Schedule, calls ScheduleChanges to raise the event and run the
 * frames the reschedule needs, and then compares PendingMinutes. Attack times are set on the game
 * clock while pending ones are read on the device clock, and one test moves the two apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "features/liveops/pvp/IPvpOfflineAttacks.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/liveops/pvp/PvpNotificationsController.h"
#include "features/liveops/tests/PvpTestSupport.h"
#include "platform/notifications/INotifications.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/notifications/NotificationsStorage.h"
#include "player/IGameReadiness.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"

namespace pvp_notifications_tests {

using engine::DateTime;
using engine::TimeSpan;

// The device's notifications: what is pending, by the id it gave, with its text and device time.
class Device final : public INotifications {
 public:
  engine::Task<> Init(std::function<void(ENotificationPermissionState)>) override { co_return; }
  // Ids count up from 1 and are not reused, not even after everything was cleared, so clearing an
  // old id can't remove a newer notification.
  std::int32_t SendNotification(const std::string&, const std::string& text, DateTime time, std::int32_t) override {
    pending[++lastId] = {text, time};
    return lastId;
  }
  NotificationStatus GetNotificationStatus(std::int32_t) override { return NotificationStatus::None; }
  void ClearNotification(std::int32_t id) override { pending.erase(id); }
  void ClearAllNotifications() override { pending.clear(); }

  struct Sent {
    std::string text;
    DateTime time;
  };
  std::map<std::int32_t, Sent> pending;
  std::int32_t lastId = 0;
};

class Attacks final : public IPvpOfflineAttacksController {
 public:
  engine::Event<>& OnAttacksResolved() override { return resolved; }
  engine::Event<>& OnScheduleChanged() override { return changed; }
  engine::Task<> SimulateOfflineDaysAsync(std::int32_t) override { co_return; }
  engine::Event<> resolved, changed;
};

// Tests fill the times directly. That alone announces nothing, so the changed event has to be
// raised afterwards.
class Schedule final : public IPvpOfflineAttackStorage {
 public:
  EPvpFightOutcome LastOfflineOutcome() const override { return EPvpFightOutcome::None; }
  void SetLastOfflineOutcome(EPvpFightOutcome) override {}
  const std::vector<DateTime>& GetScheduledAttacks() const override { return times; }
  void SetScheduledAttacks(const std::vector<DateTime>& value) override { times = value; }
  std::vector<DateTime> times;
};

class Readiness final : public IGameReadiness {
 public:
  bool IsGameReady() const override { return ready; }
  bool ready = true;
};

// The controller over a notifications manager that passes every request through as asked (no gaps,
// quiet hours or daily cap in the way), on a game clock at 10:00 UTC.
class PvpNotificationsTest : public ::testing::Test {
 protected:
  PvpNotificationsTest() {
    // The time manager's state is static, so it is reset before the clock is set and again in the
    // destructor; otherwise a debug offset from one test would shift the times of the next.
    TimeManager::ResetForTests();
    h.clock().SetUtcNow(DateTime(2026, 3, 10, 10, 0, 0, 0, engine::DateTimeKind::Utc));
    manager = &engine::GameObject::Create("Notifications").AddComponent<NotificationsManager>();
    manager->storage = std::make_shared<NotificationsStorage>();
    manager->_minMinutesBeforeSend = 0;
    manager->_minMinutesAfterLast = 0;
    manager->_minHour = 0;
    manager->_maxHour = 23;
    manager->_maxNotificationsPerDay = 10;
    manager->Setup(device);
    // PendingMinutes compares each pending text with this term, so a notification sent with
    // another key or language fails there.
    localization->terms[DeviceLanguage::English]["PvP/pvp.push.under.attack"] = "Your gang is under attack!";
    controller = std::make_shared<PvpNotificationsController>(run, attacks, schedule, localization, readiness);
    controller->Initialize();
  }
  ~PvpNotificationsTest() override {
    // The controller goes first, while the manager it sends through still exists. The static
    // instance is then emptied so that it doesn't point at the destroyed object.
    controller->Dispose();
    NotificationsManager::Inst = {};
    engine::Object::DestroyImmediate(&manager->gameObject());
    TimeManager::ResetForTests();
  }
  // The pending notifications as whole minutes from the device's now, in time order.
  std::vector<double> PendingMinutes() const {
    std::vector<double> minutes;
    for (const auto& [id, sent] : device->pending) {
      EXPECT_EQ(sent.text, "Your gang is under attack!");
      // Frames run between scheduling and reading, so a delay comes out slightly short; 44.98
      // minutes, say, is rounded back to 45.
      minutes.push_back(std::round((sent.time - DateTime::Now()).TotalMinutes()));
    }
    std::sort(minutes.begin(), minutes.end());
    return minutes;
  }
  DateTime InMinutes(double minutes) const { return TimeManager::UtcNow().AddMinutes(minutes); }
  void ScheduleChanges() {
    // The event only starts the reschedule. The frames after it give the controller time to carry
    // it out.
    attacks->changed.Raise();
    h.RunFrames(2);
  }

  testing_support::Harness h;
  NotificationsManager* manager = nullptr;
  std::shared_ptr<Device> device = std::make_shared<Device>();
  std::shared_ptr<pvp_test_support::Run> run = std::make_shared<pvp_test_support::Run>();
  std::shared_ptr<Attacks> attacks = std::make_shared<Attacks>();
  std::shared_ptr<Schedule> schedule = std::make_shared<Schedule>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<Readiness> readiness = std::make_shared<Readiness>();
  std::shared_ptr<PvpNotificationsController> controller;
};

TEST_F(PvpNotificationsTest, TheThreeEarliestFutureAttacksAreNotifiedAndEachChangeReplacesThem) {
  // Out of order on purpose. Dropping 0 and -30, which are not in the future, leaves 45, 90, 120,
  // 200 and 300, and the first three of those are sent.
  schedule->times = {InMinutes(300), InMinutes(45), InMinutes(0), InMinutes(200), InMinutes(-30), InMinutes(90),
                     InMinutes(120)};
  ScheduleChanges();
  EXPECT_EQ(PendingMinutes(), (std::vector<double>{45, 90, 120}));

  // One attack replaces three, so the old notifications have to be withdrawn and not merely
  // overwritten one for one.
  schedule->times = {InMinutes(500)};
  ScheduleChanges();
  EXPECT_EQ(PendingMinutes(), (std::vector<double>{500}));
}

TEST_F(PvpNotificationsTest, NoRunOrAnEmptyScheduleLeavesNoneAndTheRunsEndClearsThem) {
  struct Case {
    const char* name;
    bool runActive;
    std::vector<double> attacks;
  };
  for (const Case& c : {Case{"no run", false, {30, 60}}, Case{"empty schedule", true, {}}}) {
    SCOPED_TRACE(c.name);
    // Each case starts with one pending notification, so an empty device at the end shows that it
    // was cleared and not that nothing was ever sent.
    run->active = true;
    schedule->times = {InMinutes(15)};
    ScheduleChanges();
    ASSERT_EQ(PendingMinutes().size(), 1u);
    run->active = c.runActive;
    schedule->times.clear();
    for (double minutes : c.attacks) schedule->times.push_back(InMinutes(minutes));
    ScheduleChanges();
    EXPECT_TRUE(device->pending.empty());
  }

  run->active = true;
  for (engine::Event<>* end : {&run->finished, &run->cancelled}) {
    schedule->times = {InMinutes(30), InMinutes(60)};
    ScheduleChanges();
    ASSERT_EQ(PendingMinutes().size(), 2u);
    // No frame runs between the raise and the check, so the clearing has to happen inside the
    // event itself.
    end->Raise();
    EXPECT_TRUE(device->pending.empty());
  }
}

TEST_F(PvpNotificationsTest, TheDelayOnTheGameClockIsAppliedToTheDeviceClock) {
  TimeManager::SetDebugOffset(TimeSpan::FromMinutes(10));
  // The attack is 60 minutes ahead on the shifted game clock. The controller has to pass on that
  // delay, since handing the game time itself to the device would land ten minutes off.
  schedule->times = {InMinutes(60)};
  ScheduleChanges();
  EXPECT_EQ(PendingMinutes(), (std::vector<double>{60}));
}

TEST_F(PvpNotificationsTest, ARescheduleWaitsForTheReadyGameAndStopsOnceDisposed) {
  readiness->ready = false;
  schedule->times = {InMinutes(30)};
  ScheduleChanges();
  // Twelve frames have passed by now without anything being sent. The reschedule stays waiting,
  // and needs no new event once the game is ready.
  h.RunFrames(10);
  EXPECT_TRUE(device->pending.empty());
  readiness->ready = true;
  h.RunFrames(2);
  EXPECT_EQ(PendingMinutes(), (std::vector<double>{30}));

  // Disposing stops the listening but leaves the pending notification alone, hence the unchanged
  // 30 below. The fixture's destructor disposes again, so a second Dispose has to be harmless.
  controller->Dispose();
  schedule->times = {InMinutes(40), InMinutes(50)};
  attacks->changed.Raise();
  h.RunFrames(2);
  EXPECT_EQ(PendingMinutes(), (std::vector<double>{30}));
}

}  // namespace pvp_notifications_tests
