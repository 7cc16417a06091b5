/*
 * Checks the order in which the analytics start-up drives its SDK parts and how it carries on
 * after a failure. One fake class plays all five SDK roles and writes each request into a journal
 * shared with the fixture, while a crumb dispatcher collects the stages reported through the
 * static start-up black box. Tests build a controller over a list of fakes, start its tasks, run
 * frames where a fake needs them, and then compare the journal and the crumbs as ordered lists.
 * The black box keeps state between tests, so the fixture resets it on both sides of each one.
 */
#include "platform/AnalyticsSDKStateController.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "platform/IAttributionDetailsProvider.h"
#include "platform/IAttributionIdController.h"
#include "platform/IConsentsController.h"
#include "platform/ICrashReportingStateController.h"
#include "platform/ICustomerIdController.h"
#include "platform/ISDKInitializer.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/Harness.h"
#include "tests/support/NullAnalyticsDispatcher.h"

namespace analytics_sdk_state_controller_tests {

using Strings = std::vector<std::string>;

// Every SDK part writes what it was asked into one journal, so the order across parts shows.
struct Journal {
  Strings calls;
};

// An SDK whose start takes `frames` frames (0: at once), or fails.
class FakeSdk : public ISDKInitializer,
                public IConsentsController,
                public ICustomerIdController,
                public ICrashReportingStateController,
                public IAttributionIdController {
 public:
  FakeSdk(Journal& j, std::string n, int f = 0) : journal(j), name(std::move(n)), frames(f) {}
  engine::Task<bool> InitializeSDK(bool isDebug) override { return Start(isDebug); }
  void SetupConsents() override { journal.calls.push_back(name + ".consents"); }
  void SetupCustomerId(const std::string& id) override { journal.calls.push_back(name + ".customer " + id); }
  void SetupCrashReporting(const std::string& id) override { journal.calls.push_back(name + ".crash " + id); }
  void SetAttributionId(const std::string& source, const std::string& id) override {
    journal.calls.push_back(name + ".attribution " + source + "=" + id);
  }

  // Held by reference, so the journal has to outlive the fakes; it is a fixture member, while the
  // tests keep their fakes in locals that go first.
  Journal& journal;
  std::string name;
  int frames;
  bool fails = false;
  int starts = 0;

 private:
  engine::Task<bool> Start(bool isDebug) {
    // Written before any waiting, so the journal shows when a start was requested, not just when
    // it finished. With frames at 0 the coroutine never suspends, and a failing start leaves
    // ".start" without ".started".
    journal.calls.push_back(name + ".start" + (isDebug ? " debug" : ""));
    ++starts;
    if (frames > 0) {
      // The named local lives in the coroutine frame, so the wait exists for the whole suspension.
      engine::Wait waiting = engine::DelayFrame(frames);
      co_await waiting;
    }
    // Thrown inside the coroutine, so the failure surfaces when the task is awaited and not from
    // the call to InitializeSDK.
    if (fails) throw std::runtime_error(name + " could not start");
    journal.calls.push_back(name + ".started");
    co_return true;
  }
};

class FakeDetails final : public IAttributionDetailsProvider {
 public:
  explicit FakeDetails(std::string s) : source(std::move(s)) {}
  // The growing suffix exposes caching: a first read gives "attribution_a-id1", a second
  // "attribution_a-id2".
  std::string GetAttributionId() override { return source + "-id" + std::to_string(++reads); }
  std::string GetAttributionSource() override { return source; }
  std::string source;
  int reads = 0;
};

// Receives the start-up crumbs once the black box's valve is open.
class CrumbDispatcher final : public testing_support::NullAnalyticsDispatcher {
 public:
  void LogEvent(const std::string&, const std::vector<AnalyticsParameter>& parameters) override {
    // Parameters under other keys are skipped, so the list holds nothing but stage names in
    // arrival order.
    for (const auto& p : parameters)
      if (p.Key == StartupBlackBox::StageKey) crumbs.push_back(p.Value.As<std::string>());
  }
  Strings crumbs;
};

class AnalyticsSDKStateControllerTest : public ::testing::Test {
 protected:
  AnalyticsSDKStateControllerTest() {
    h.Boot();
    // The order matters: reset drops what earlier tests left, the flush then connects the box to
    // this dispatcher, and the clear below discards anything the flush itself delivered. Tests
    // therefore start from an empty crumb list.
    StartupBlackBox::Testing::Reset();
    StartupBlackBox::Flush(crumbs, true);
    crumbs->crumbs.clear();
  }
  ~AnalyticsSDKStateControllerTest() override {
    // Waits for pending storage before the reset, so that work begun by this test does not run
    // into the state of the next.
    StartupBlackBox::WaitUntilStored();
    StartupBlackBox::Testing::Reset();
  }

  std::shared_ptr<FakeSdk> Sdk(const std::string& name, int frames = 0) {
    return std::make_shared<FakeSdk>(journal, name, frames);
  }
  // Every fake in every role list, in the given order.
  AnalyticsSDKStateController Over(const std::vector<std::shared_ptr<FakeSdk>>& sdks,
                                   std::vector<std::shared_ptr<IAttributionDetailsProvider>> details = {}) {
    // After the details come five lists, one per SDK role, each holding the same objects converted
    // to another interface. A fake therefore receives calls for every role, and its entries follow
    // the order of the given vector.
    return AnalyticsSDKStateController(std::move(details), {sdks.begin(), sdks.end()}, {sdks.begin(), sdks.end()},
                                       {sdks.begin(), sdks.end()}, {sdks.begin(), sdks.end()},
                                       {sdks.begin(), sdks.end()});
  }

  testing_support::Harness h;
  Journal journal;
  std::shared_ptr<CrumbDispatcher> crumbs = std::make_shared<CrumbDispatcher>();
};

TEST_F(AnalyticsSDKStateControllerTest, StartsOneSdkAtATimeThenSendsTheConsentsWithCrumbsAtEachStep) {
  engine::LogCapture log;
  auto cloud = Sdk("cloud", 1);
  auto tracker = Sdk("tracker");
  auto controller = Over({cloud, tracker});
  engine::Task<> run = controller.InitializeAll(true);
  // Checked before any frame runs: cloud needs one frame and is suspended, so an entry from
  // tracker here would mean that the starts overlap.
  EXPECT_EQ(journal.calls, Strings{"cloud.start debug"}) << "the next SDK waits for the slow one";
  h.RunFrames(3);
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_EQ(journal.calls, (Strings{"cloud.start debug", "cloud.started", "tracker.start debug", "tracker.started",
                                    "cloud.consents", "tracker.consents"}));
  // The crumb carries the class name and not the instance name, so cloud and tracker both appear
  // as sdk_init_FakeSdk.
  EXPECT_EQ(crumbs->crumbs, (Strings{"initialize_all_enter", "sdk_init_FakeSdk", "sdk_init_FakeSdk", "sdk_init_all_done",
                                     "analytics_collection_enabled"}));
  EXPECT_TRUE(log.Contains("[AnalyticsSDKStateController]: Initialize FakeSdk")) << log.Dump();
  EXPECT_TRUE(log.Contains("[AnalyticsSDKStateController]: Setup consents for FakeSdk")) << log.Dump();

  // Again: every part is asked again and guards its own start.
  journal.calls.clear();
  engine::Task<> again = controller.InitializeAll(false);
  h.RunFrames(3);
  ASSERT_TRUE(again.IsCompleted());
  // The second run reaches InitializeSDK again, so the controller does not remember which parts
  // have started; a real part has to tolerate repeated calls.
  EXPECT_EQ(cloud->starts, 2);
  EXPECT_EQ(journal.calls.back(), "tracker.consents");
}

TEST_F(AnalyticsSDKStateControllerTest, AStartThatFailsIsLoggedAndTheOthersStillStartAndGetTheirConsents) {
  engine::LogCapture log;
  auto cloud = Sdk("cloud", 1);
  cloud->fails = true;
  auto tracker = Sdk("tracker");
  auto controller = Over({cloud, tracker});
  engine::Task<> run = controller.InitializeAll(false);
  h.RunFrames(3);
  ASSERT_TRUE(run.IsCompleted());
  // The exception from cloud is handled inside InitializeAll, so the run as a whole succeeds and
  // its caller sees no error.
  EXPECT_TRUE(run.IsSucceeded());
  // "cloud.started" is absent yet "cloud.consents" is present: consents are sent to a part even
  // when its start has failed.
  EXPECT_EQ(journal.calls,
            (Strings{"cloud.start", "tracker.start", "tracker.started", "cloud.consents", "tracker.consents"}));
  // Matched in part, because the text of the exception follows this prefix.
  EXPECT_TRUE(log.ContainsPart("[AnalyticsSDKStateController]: Initialize FakeSdk failed: ")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("cloud could not start")) << log.Dump();
  EXPECT_EQ(crumbs->crumbs.back(), "analytics_collection_enabled");
}

TEST_F(AnalyticsSDKStateControllerTest, WithNothingBoundTheCrumbsStillRunThrough) {
  auto controller = Over({});
  engine::Task<> run = controller.InitializeAll(false);
  // No frame is run here: with no part to wait for, the task finishes within the call.
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_EQ(crumbs->crumbs, (Strings{"initialize_all_enter", "sdk_init_all_done", "analytics_collection_enabled"}));
}

TEST_F(AnalyticsSDKStateControllerTest, UserDetailsGoToCrashReportingThenAttributionPairsThenCustomerIds) {
  auto cloud = Sdk("cloud");
  auto metrics = Sdk("metrics");
  auto first = std::make_shared<FakeDetails>("attribution_a");
  auto second = std::make_shared<FakeDetails>("attribution_b");
  auto controller = Over({cloud, metrics}, {first, second});
  // Needs no frames either, so the journal can be compared straight away.
  engine::Task<> done = controller.SetupUserDetails("uid-7");
  EXPECT_TRUE(done.IsCompleted());
  // With two id controllers and two providers there are four pairs. Each provider is read once per
  // controller, so cloud gets id1 and metrics gets id2 from both.
  EXPECT_EQ(journal.calls, (Strings{"cloud.crash uid-7", "metrics.crash uid-7",
                                    // Id controller outer, details provider inner, each value read afresh.
                                    "cloud.attribution attribution_a=attribution_a-id1",
                                    "cloud.attribution attribution_b=attribution_b-id1",
                                    "metrics.attribution attribution_a=attribution_a-id2",
                                    "metrics.attribution attribution_b=attribution_b-id2", "cloud.customer uid-7",
                                    "metrics.customer uid-7"}));
}

TEST_F(AnalyticsSDKStateControllerTest, WithoutADetailsProviderItWarnsAndStillSetsTheCustomerIds) {
  engine::LogCapture log;
  auto cloud = Sdk("cloud");
  auto controller = Over({cloud});
  engine::Task<> done = controller.SetupUserDetails("uid-8");
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "AnalyticsSDKStateController: AttributionDetailsProvider is not set!"))
      << log.Dump();
  // Having no provider drops the attribution step alone; crash reporting before it and customer
  // ids after it still receive the user id.
  EXPECT_EQ(journal.calls, (Strings{"cloud.crash uid-8", "cloud.customer uid-8"}));
}

}  // namespace analytics_sdk_state_controller_tests
