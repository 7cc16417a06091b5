/*
 * Plays whole first launches against fakes and checks how the question about a cloud save is
 * settled. StartConnections begins the sign-in and the cloud check; ResolveAsync later decides,
 * from what is known by then, whether to skip, offer a copy already found, or ask first and wait
 * for the load. A table of cases sets up the fakes and lists the popups, analytics, flag and crumb
 * expected from each launch. Loads and button presses take real time, so the harness has to run
 * frames between the steps. A separate test covers an exception inside the resolution.
 */
#include "startup/cloudsave/FirstLaunchCloudFlowController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/cloudsave/ICloudSaveAnalyticsEventSender.h"
#include "platform/signin/IStoreAuthenticationController.h"
#include "playerdata/ICloudSaveController.h"
#include "startup/StartupStageGuard.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/foundation/StartupProcesses.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/IModalPopupController.h"

namespace first_launch_cloud_flow_controller_test {

using Payload = std::shared_ptr<const std::vector<std::uint8_t>>;

class Auth final : public IStoreAuthenticationController {
 public:
  std::string UserID() const override { return signedIn ? "uid-7" : ""; }
  std::string StoreUserID() const override { return "store-7"; }
  bool IsSignedIn() const override { return signedIn; }
  bool SignInUnavailable() const override { return unavailable; }
  // Sign-in ends at once, with or without success as `canSignIn` says. With `hangs` it returns a
  // task that nothing here completes, like a sign-in still waiting for the player.
  engine::Task<> SignIn() override {
    if (hangs) return never.Task();
    signedIn = canSignIn;
    return engine::CompletedTask();
  }
  bool canSignIn = true;
  bool signedIn = false;
  bool unavailable = false;
  bool hangs = false;
  engine::TaskCompletionSource<> never;
};

// A cloud whose load answers `status` after `loadSeconds` of real time.
class Cloud final : public ICloudSaveController {
 public:
  bool IsUploading() const override { return false; }
  bool IsCloudLoadVerified() const override { return verified; }
  bool RequiresSignIn() const override { return true; }
  bool IsCloudAvailable() const override { return available; }
  // A new id drops the verification: what was learned under the earlier id says nothing about this
  // one until another load ends.
  void SetupSaveId(const std::string& id) override {
    saveId = id;
    verified = false;
  }
  engine::Task<bool> TrySaveToCloudAsync(Payload) override { return engine::Task<bool>::FromResult(false); }
  engine::Task<bool> UploadToGamedataSilent(Payload bytes) override {
    // Refused payloads are recorded too, so the tests can tell an apply that failed from one that
    // was never tried.
    applied.push_back(bytes);
    return engine::Task<bool>::FromResult(applies);
  }
  engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() override {
    engine::Task<> wait = engine::Delay(loadSeconds, engine::TimeKind::Realtime);
    co_await std::move(wait);
    // NotFound verifies the cloud just as Loaded does, since knowing that there is no copy is also
    // an answer. Only Failed leaves the state open.
    if (status != CloudLoadStatus::Failed) verified = true;
    co_return status == CloudLoadStatus::Loaded ? CloudLoadResult::LoadedResult(payload)
                                                : CloudLoadResult{nullptr, status};
  }
  engine::Task<Payload> TryLoadFromCloudAsync() override { return engine::Task<Payload>::FromResult(nullptr); }

  bool available = true;
  bool verified = false;
  bool applies = true;
  double loadSeconds = 0;
  CloudLoadStatus status = CloudLoadStatus::NotFound;
  Payload payload = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{'[', ']'});
  std::string saveId;
  std::vector<Payload> applied;
};

// Choice popups answer at once from `answers`; the waiting window stays open until the player presses
// its button after `pressAfterSeconds` (never when negative) or it is closed by force.
class Popups final : public IModalPopupController {
 public:
  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode mode, EModalPopupSize) override {
    shown.push_back(data.DescriptionKey);
    shownAt.push_back(engine::Time::realtimeSinceStartupAsDouble());
    // Using at() makes a question the case did not prepare an answer for throw instead of passing
    // with a default.
    if (mode == EModalViewMode::HaveChoiceMode) return engine::Task<bool>::FromResult(answers.at(answered++));
    // A fresh source for each window, because a completed one could not wait again.
    window = engine::TaskCompletionSource<bool>();
    // Press receives a copy of the source, and completing the copy completes the task returned
    // below. Forget lets the press run on its own while the window is open.
    if (pressAfterSeconds >= 0) Press(*window, pressAfterSeconds).Forget();
    return window->Task();
  }
  void UpdateModal(ModalPopupParams) override {}
  void ForceClose() override {
    ++forceCloses;
    // The button may have completed the window already, so this tries to set the result and leaves
    // an earlier one in place. False means closed by force, true means pressed.
    if (window) window->TrySetResult(false);
  }

  static engine::Task<> Press(engine::TaskCompletionSource<bool> window, double seconds) {
    engine::Task<> wait = engine::Delay(seconds, engine::TimeKind::Realtime);
    co_await std::move(wait);
    window.TrySetResult(true);
  }

  std::vector<bool> answers;
  std::size_t answered = 0;
  // A negative value leaves the window without a press, so only ForceClose can end it.
  double pressAfterSeconds = -1;
  std::optional<engine::TaskCompletionSource<bool>> window;
  std::vector<std::string> shown;
  std::vector<double> shownAt;
  int forceCloses = 0;
};

class Analytics final : public ICloudSaveAnalyticsEventSender {
 public:
  void LogWaitWindowShown() override { events.push_back("wait_shown"); }
  void LogWaitWindowKeepLocal(float seconds) override {
    // Waiting times are rounded to whole seconds, so differences of a frame or so do not upset the
    // comparison with the expected events.
    events.push_back("wait_keep_local " + std::to_string(std::lround(seconds)));
  }
  void LogWaitWindowCloudAnswered(float seconds) override {
    events.push_back("wait_cloud_answered " + std::to_string(std::lround(seconds)));
  }
  void LogKnownSaveShown() override { events.push_back("known_shown"); }
  void LogKnownSaveKeepLocal() override { events.push_back("known_keep_local"); }
  void LogKnownSaveLoadCloud() override { events.push_back("known_load_cloud"); }
  void LogGameCenterError(const std::string&, EGameCenterError, const std::optional<std::string>&) override {}
  void LogGameCenterConflictResolved(bool) override {}
  void LogGameCenterPayloadSize(std::int32_t) override {}
  std::vector<std::string> events;
};

// Only the answered flag has a memory here; the other settings give fixed answers and ignore
// writes.
class Flags final : public IGeneralFlagsStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  std::optional<std::string> ClientVersion() const override { return std::nullopt; }
  void SetClientVersion(std::optional<std::string>) override {}
  std::int32_t BundleCode() const override { return 0; }
  void SetBundleCode(std::int32_t) override {}
  bool HasLeftReview() const override { return false; }
  void SetHasLeftReview(bool) override {}
  bool IsFirstEntrance() const override { return true; }
  void SetIsFirstEntrance(bool) override {}
  bool AnsweredCloudSaveDialog() const override { return answered; }
  void SetAnsweredCloudSaveDialog(bool value) override { answered = value; }
  bool QuvixAuthDeclined() const override { return false; }
  void SetQuvixAuthDeclined(bool) override {}
  std::optional<std::string> BattleBalanceVersion() const override { return std::nullopt; }
  void SetBattleBalanceVersion(std::optional<std::string>) override {}
  engine::Event<> updated;
  bool answered = false;
};

struct Case {
  const char* name;
  // The set-up of the launch.
  std::function<void(Auth&, Cloud&, Popups&)> arrange;
  // Seconds between the connections and the resolution (the boot's load screen).
  double resolveAfter;
  // `applied` is the result expected from ResolveAsync, and `answered` is the flag afterwards.
  // They differ on purpose: declining gives false and true, because the question is settled
  // although nothing was loaded.
  bool applied;
  bool answered;
  std::vector<std::string> popups;
  std::vector<std::string> analytics;
  // The outcome's crumb.
  std::string crumb;
};

// The question is asked while the cloud's answer is still unknown, the offer is made when a copy
// is already in hand, and the window covers a long wait after a yes.
const std::string kQuestion = "Main/title:cloud_save:ask_has_save";
const std::string kOffer = "Main/title:cloud_save:has_save";
const std::string kWindow = "Main/cloud_restore.search";

class FirstLaunchTest : public ::testing::TestWithParam<Case> {
 protected:
  FirstLaunchTest() : harness(0.05) {
    StartupBlackBox::Testing::Reset();
    harness.Boot();
  }
  ~FirstLaunchTest() override { StartupBlackBox::Testing::Reset(); }

  // Destruction runs in reverse, so the harness goes first, while the log capture and the data
  // folder still exist.
  engine::TestDataFolder folder;
  engine::LogCapture log;
  testing_support::Harness harness;
};

INSTANTIATE_TEST_SUITE_P(
    Launches, FirstLaunchTest,
    ::testing::Values(
        Case{"CloudUnavailable", [](Auth&, Cloud& c, Popups&) { c.available = false; }, 0, false, false, {}, {},
             "cloud_question_skip_unavailable"},
        Case{"NoSignIn",
             [](Auth& a, Cloud&, Popups&) {
               // Sign-in ends without success and is reported unavailable before the resolution,
               // so no popup appears and the flag stays false.
               a.canSignIn = false;
               a.unavailable = true;
             },
             0.5, false, false, {}, {}, "cloud_question_skip_no_sign_in"},
        Case{"KnownPayloadOfferedAndLoaded",
             [](Auth&, Cloud& c, Popups& p) {
               // The load has no delay and half a second passes before the resolution, so the copy
               // is known by then and is offered directly, without the question.
               c.status = CloudLoadStatus::Loaded;
               p.answers = {true};
             },
             0.5, true, true, {kOffer}, {"known_shown", "known_load_cloud"}, "cloud_known_save_applied"},
        Case{"KnownPayloadDeclined",
             [](Auth&, Cloud& c, Popups& p) {
               c.status = CloudLoadStatus::Loaded;
               p.answers = {false};
             },
             0.5, false, true, {kOffer}, {"known_shown", "known_keep_local"}, "cloud_known_save_declined"},
        Case{"KnownPayloadThatDoesNotApply",
             [](Auth&, Cloud& c, Popups& p) {
               c.status = CloudLoadStatus::Loaded;
               // The player agrees but the payload is refused. The flag stays false, so the
               // question is not counted as settled.
               c.applies = false;
               p.answers = {true};
             },
             0.5, false, false, {kOffer}, {"known_shown", "known_load_cloud"}, "cloud_restore_apply_failed"},
        Case{"VerifiedEmpty", [](Auth&, Cloud&, Popups&) {}, 0.5, false, true, {}, {}, "cloud_question_skip_no_save"},
        Case{"QuestionDeclined",
             [](Auth&, Cloud& c, Popups& p) {
               // With a 3 s load and no pause before the resolution, the cloud is still unread and
               // the player has to be asked. A no settles it without waiting for the load.
               c.loadSeconds = 3;
               p.answers = {false};
             },
             0, false, true, {kQuestion}, {}, "cloud_question_declined"},
        Case{"YesAndTheLoadEndsIn3Seconds",
             [](Auth&, Cloud& c, Popups& p) {
               c.status = CloudLoadStatus::Loaded;
               // Three seconds is short of the 7 s after which the waiting window opens, so the
               // copy is applied with only one popup shown.
               c.loadSeconds = 3;
               p.answers = {true};
             },
             0, true, true, {kQuestion}, {}, "cloud_restore_applied"},
        Case{"YesAndNoCopyIn3Seconds",
             [](Auth&, Cloud& c, Popups& p) {
               // The status stays NotFound: the player wanted the copy, but the cloud has none,
               // which settles the question as well.
               c.loadSeconds = 3;
               p.answers = {true};
             },
             0, false, true, {kQuestion}, {}, "cloud_restore_not_found"},
        Case{"PastSevenSecondsTheWindowsButtonKeepsLocal",
             [](Auth&, Cloud& c, Popups& p) {
               c.status = CloudLoadStatus::Loaded;
               // The window opens at 7 s and is pressed 3 s later, at about 10 s. The load ends
               // only at 20 s, after the choice, and its copy must stay unapplied.
               c.loadSeconds = 20;
               p.answers = {true};
               p.pressAfterSeconds = 3;
             },
             0, false, true, {kQuestion, kWindow}, {"wait_shown", "wait_keep_local 3"},
             "cloud_restore_wait_interrupted"},
        Case{"ALoadDuringTheWindowClosesIt",
             [](Auth&, Cloud& c, Popups& p) {
               c.status = CloudLoadStatus::Loaded;
               // The load ends at 10 s, 3 s after the window opened, which gives
               // "wait_cloud_answered 3". No press is set, so the window can end only by being
               // closed from the flow.
               c.loadSeconds = 10;
               p.answers = {true};
             },
             0, true, true, {kQuestion, kWindow}, {"wait_shown", "wait_cloud_answered 3"}, "cloud_restore_applied"},
        Case{"YesAndACloudThatWasNotRead",
             [](Auth& a, Cloud&, Popups& p) {
               // Sign-in neither succeeds nor ends, so unlike the NoSignIn case the question is
               // still asked. The yes then meets an unavailable sign-in, and the flag stays false.
               a.hangs = true;
               a.unavailable = true;
               p.answers = {true};
             },
             0.5, false, false, {kQuestion}, {}, "cloud_restore_signin_unavailable"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(FirstLaunchTest, SettlesTheQuestionOnlyByASettledOutcome) {
  const Case& c = GetParam();
  auto auth = std::make_shared<Auth>();
  auto cloud = std::make_shared<Cloud>();
  auto popups = std::make_shared<Popups>();
  auto analytics = std::make_shared<Analytics>();
  auto flags = std::make_shared<Flags>();
  auto processes = std::make_shared<StartupProcesses>();
  c.arrange(*auth, *cloud, *popups);
  auto flow = std::make_shared<FirstLaunchCloudFlowController>(
      engine::di::Lazy<IModalPopupController>([popups]() -> std::shared_ptr<IModalPopupController> { return popups; }),
      cloud, flags, auth, std::make_shared<StartupStageGuard>(nullptr), processes, analytics,
      std::make_shared<FakeLocalization>());

  flow->StartConnections();
  // The task is kept before the second StartConnections call, so the comparison shows whether that
  // call replaced it.
  const auto signIn = processes->SignIn;
  ASSERT_TRUE(signIn && processes->CloudSaveCheck);
  flow->StartConnections();
  EXPECT_EQ(processes->SignIn, signIn) << "launched once";
  // Time spent here decides the path: after 0.5 s a load without delay has ended, while after 0 s
  // a slow one is still running.
  harness.RunFor(c.resolveAfter);
  const engine::Task<bool> resolved = flow->ResolveAsync();
  ASSERT_TRUE(harness.RunUntil([&] { return resolved.IsCompleted(); }, 4000)) << log.Dump();
  // A copy that arrives after the player kept the local data is not applied.
  harness.RunFor(25);

  EXPECT_EQ(resolved.Result(), c.applied);
  // The record is empty unless something was applied or an apply was refused. For
  // KnownPayloadThatDoesNotApply, `applied` is false but the crumb matches, so one recorded
  // payload is expected.
  EXPECT_EQ(cloud->applied.empty(), !c.applied && c.crumb != "cloud_restore_apply_failed");
  EXPECT_EQ(flags->answered, c.answered);
  EXPECT_EQ(popups->shown, c.popups);
  EXPECT_EQ(analytics->events, c.analytics);
  // The space after the crumb ends its name, so a longer crumb that begins with the same text does
  // not match.
  EXPECT_TRUE(log.ContainsPart("[BlackBox] " + c.crumb + " ")) << log.Dump();
  // Two popups mean the question and then the window, so the gap between them is the time waited
  // after the yes.
  if (c.popups.size() == 2) {
    EXPECT_NEAR(popups->shownAt[1] - popups->shownAt[0], 7.0, 0.1) << "the window after 7 s of waiting";
  }
  // Refusals and missing copies are ordinary outcomes and must not be logged as errors.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST(FirstLaunchCloudFlow, AFailureInsideTheResolutionIsRecordedAndTheBootGoesOn) {
  // This test has no fixture, so it resets the black box itself here and at the end.
  StartupBlackBox::Testing::Reset();
  engine::TestDataFolder folder;
  engine::LogCapture log;
  testing_support::Harness harness;
  harness.Boot();
  auto flow = std::make_shared<FirstLaunchCloudFlowController>(
      engine::di::Lazy<IModalPopupController>([]() -> std::shared_ptr<IModalPopupController> {
        // The exception is thrown when the popups are first requested, not when the controller is
        // built, so it surfaces inside ResolveAsync.
        throw engine::InvalidOperation("no popups");
      }),
      std::make_shared<Cloud>(), std::make_shared<Flags>(), std::make_shared<Auth>(),
      std::make_shared<StartupStageGuard>(nullptr), std::make_shared<StartupProcesses>(), std::make_shared<Analytics>(),
      std::make_shared<FakeLocalization>());
  // The question is asked at once: the load is still running, and the popups cannot be reached.
  const engine::Task<bool> resolved = flow->ResolveAsync();
  ASSERT_TRUE(harness.RunUntil([&] { return resolved.IsCompleted(); }));
  // The exception ends as a plain false rather than a failed task, so a caller awaiting the result
  // can carry on with the local data.
  EXPECT_FALSE(resolved.Result());
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cloud_question_fatal_error "));
  EXPECT_TRUE(log.ContainsPart("[FirstLaunchCloudFlowController] ResolveAsync failed: InvalidOperationException: no popups"));
  StartupBlackBox::Testing::Reset();
}

}  // namespace first_launch_cloud_flow_controller_test
