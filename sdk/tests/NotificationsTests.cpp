/*
 * Exercises local notifications together with the state they keep between runs. A run is modelled
 * by the lifetime of one LocalNotifications object: a block ends it, and a new object over the
 * same data folder must pick up its ids, schedule, channels and permission answer. Time comes from
 * the harness, whose clock can be advanced by frames or jumped, so fire times and answer delays
 * are exact.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/fs/File.h"
#include "engine/json/JsonLibrary.h"
#include "engine/task/Task.h"
#include "sdk/core/LocalStore.h"
#include "sdk/notifications/LocalNotifications.h"
#include "tests/support/Harness.h"

namespace notifications_tests {

using namespace sdk::notifications;

class NotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Local time is set three hours away from UTC before booting, so mixing the two up would shift
    // fire times visibly.
    h.clock().SetLocalOffset(engine::TimeSpan::FromHours(3));
    h.Boot();
  }
  // Fire times are handed over as local time, so the helper starts from LocalNow.
  engine::DateTime InLocal(double seconds) {
    return engine::Clock::LocalNow() + engine::TimeSpan::FromSeconds(seconds);
  }

  // Declared before the harness, so the folder exists first and is removed after the harness is
  // gone.
  engine::TestDataFolder data;
  testing_support::Harness h;
};

TEST_F(NotificationsTest, PickedIdsAreFreshAcrossRunsAndExplicitIdsReplace) {
  engine::LogCapture capture;
  int first = 0;
  {
    LocalNotifications n;
    first = n.Send("Energy", "Full again", InLocal(60));
    EXPECT_EQ(first, kFirstPickedId);
    EXPECT_EQ(n.Send("Raid", "Attack soon", InLocal(120), 41001), 41001);
    // Sending with an id already in use replaces that entry: of the two raid notifications only
    // "Attack now" is left in the list below.
    EXPECT_EQ(n.Send("Raid", "Attack now", InLocal(30), 41001), 41001);
    // Cancelling does not free the number. The next run still picks kFirstPickedId + 1, so the
    // counter has to be stored apart from the list.
    n.Cancel(first);
  }
  // No frame has run since the send, so the virtual clock stands still and this yields exactly the
  // fire time given to 41001.
  const auto fire = InLocal(30);
  LocalNotifications next;
  EXPECT_EQ(next.Send("Gift", "Come back", InLocal(60)), kFirstPickedId + 1) << "ids never repeat";
  auto list = next.Scheduled();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, 41001);
  EXPECT_EQ(list[0].text, "Attack now");
  EXPECT_EQ(list[0].fireTimeLocal, fire);
  // The line is matched in two parts because the fire time stands between them.
  EXPECT_TRUE(capture.ContainsPart("[sdk.Notifications] scheduled #100000 at ")) << capture.Dump();
  EXPECT_TRUE(capture.ContainsPart(" : Energy / Full again")) << capture.Dump();
  EXPECT_TRUE(capture.Contains("[sdk.Notifications] cancelled #100000"));
}

TEST_F(NotificationsTest, StatusFollowsTheDeviceClockNotTheGameClock) {
  LocalNotifications n;
  const int id = n.Send("Energy", "Full", InLocal(60));
  const int other = n.Send("Chest", "Ready", InLocal(600));
  EXPECT_EQ(n.GetStatus(id), NotificationStatus::Scheduled);
  // Jumps past the first fire time at 60 seconds but not the second at 600. No frame is run, so
  // the status has to follow from the clock when it is asked for.
  h.JumpWallClock(61);
  EXPECT_EQ(n.GetStatus(id), NotificationStatus::Delivered);
  EXPECT_EQ(n.GetStatus(other), NotificationStatus::Scheduled);
  n.Cancel(other);
  // A cancelled id looks the same as one that was never sent.
  EXPECT_EQ(n.GetStatus(other), NotificationStatus::Unknown);
  EXPECT_EQ(n.GetStatus(12345), NotificationStatus::Unknown);
  // Delivered notifications are forgotten as well, not just pending ones.
  n.CancelAll();
  EXPECT_EQ(n.GetStatus(id), NotificationStatus::Unknown);
}

TEST_F(NotificationsTest, FirstPermissionRequestIsAnsweredLaterAndTheAnswerPersists) {
  struct Case {
    PermissionStatus answer;
    bool granted;
  };
  for (const auto& c :
       {Case{PermissionStatus::Granted, true}, Case{PermissionStatus::DeniedDontAskAgain, false}}) {
    SCOPED_TRACE(PermissionStatusName(c.answer));
    // Each case gets its own folder; otherwise the answer stored by the first case would already
    // settle the second.
    engine::TestDataFolder fresh;
    {
      LocalNotifications n({c.answer, 0.5});
      EXPECT_FALSE(n.HasPermission(kPostNotificationsPermission));
      auto request = n.RequestPermissionAsync(kPostNotificationsPermission);
      // The answer takes 0.5 seconds: still open at 0.3, given by 0.6.
      h.RunFor(0.3);
      EXPECT_FALSE(request.IsCompleted());
      h.RunFor(0.3);
      ASSERT_TRUE(request.IsCompleted());
      EXPECT_EQ(request.Result(), c.answer);
      EXPECT_EQ(n.HasPermission(kPostNotificationsPermission), c.granted);
    }
    // Set up to answer Denied, which neither case expects, so a matching result can come only from
    // the stored answer.
    LocalNotifications later({PermissionStatus::Denied, 0.5});
    EXPECT_EQ(later.HasPermission(kPostNotificationsPermission), c.granted)
        << "the next run starts as answered";
    auto again = later.RequestPermissionAsync(kPostNotificationsPermission);
    // One frame is enough because a stored answer skips the delay of a real question.
    h.RunFrames(1);
    ASSERT_TRUE(again.IsCompleted()) << "no new question";
    EXPECT_EQ(again.Result(), c.answer);
  }
}

// The state file is the JSON library's own two-space text of the state (keys in order, empty lists as "[]",
// escapes as it writes them), whatever the texts hold, and reads back as it was.
TEST_F(NotificationsTest, TheStateFileIsTheJsonLibrarysTextOfTheStateAndReadsBack) {
  const struct {
    const char* name;
    bool withState;
  } cases[] = {{"fresh device", false}, {"channels, permission and notifications", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TestDataFolder fresh;
    const std::string title = "Офлайн-доход \"полон\"";
    // The text mixes a newline, a tab, a backslash and a control character to cover the escapes.
    // The space after \x01 ends the hex escape, which would otherwise swallow any hex digits that
    // follow.
    const std::string text = "Line\none\ttab\\ back\x01 / end";
    {
      // The block ends this run before the file is read and a second object loads it.
      LocalNotifications n;
      if (c.withState) {
        n.RegisterChannel("daily", "Ежедневные", "Tasks \"reset\"", Importance::High);
        n.RegisterChannel("raid", "Raids", "", Importance::Default);
        auto request = n.RequestPermissionAsync(kPostNotificationsPermission);
        h.RunFor(0.6);
        ASSERT_TRUE(request.IsCompleted());
        n.Send(title, text, InLocal(60), 41001);
        n.Send("Energy", "Full", InLocal(600));
      } else {
        // Sending and cancelling leaves the lists empty but still gets a state file written, which
        // the read below needs.
        n.Send("Energy", "Full", InLocal(600), 7);
        n.Cancel(7);
      }
    }
    const std::string file = engine::fs::ReadAllText(sdk::LocalStore("notifications").Path());
    // Compares bytes, not meaning: parsing and dumping again must give the same text, so a
    // different key order, indent or trailing newline fails.
    EXPECT_EQ(nlohmann::json::parse(file).dump(2), file);

    LocalNotifications again;
    EXPECT_EQ(again.HasPermission(kPostNotificationsPermission), c.withState);
    const auto scheduled = again.Scheduled();
    ASSERT_EQ(scheduled.size(), c.withState ? 2u : 0u);
    if (!c.withState) continue;
    EXPECT_EQ(scheduled[0].id, 41001);
    EXPECT_EQ(scheduled[0].title, title);
    EXPECT_EQ(scheduled[0].text, text);
    const auto channels = again.Channels();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[0].description, "Tasks \"reset\"");
    EXPECT_EQ(channels[0].importance, Importance::High);
  }
}

}  // namespace notifications_tests
