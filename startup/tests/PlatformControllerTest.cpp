/*
 * Drives PlatformController through its start-up over scripted fakes and checks what it did and in
 * which order. The fakes write into the same log as the controller, so the one capture in World
 * holds the whole sequence and Lines() picks out the part a test asks about. A test first sets the
 * public fields of the fakes, then builds the controller with Make() and turns frames until the
 * start has ended, mostly through Initialize(). The time scale and the game's configuration are
 * process-wide, so World puts them back when it goes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "platform/IUserSettingsStorage.h"
#include "startup/PlatformController.h"
#include "startup/StartupStageGuard.h"
#include "startup/tests/TestDataFolder.h"
#include "tests/support/Harness.h"
#include "tests/support/NullAnalyticsDispatcher.h"

namespace platform_controller_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

// Every fake reports its calls as "[fake] ..." log lines, so that one capture shows them in order with the
// controller's crumbs and log lines.
void Note(const std::string& what) {
  // Goes through the engine's log and not into a list of its own, because a separate list would
  // lose the order relative to the controller's lines.
  engine::Log::Info("[fake] " + what);
}

using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// One flag gives the four answers: signed in means the id user-7 and sign-in available, signed out
// means an empty id and sign-in unavailable. SignIn() leaves the flag as it is, so a test fixes
// the outcome beforehand.
class FakeAuth final : public IStoreAuthenticationController {
 public:
  std::string UserID() const override { return signedIn ? "user-7" : ""; }
  std::string StoreUserID() const override { return UserID(); }
  bool IsSignedIn() const override { return signedIn; }
  bool SignInUnavailable() const override { return !signedIn; }
  engine::Task<> SignIn() override {
    // Noted before the wait, so a sign-in that later throws still leaves its line.
    Note("sign in");
    // The store answers in a later frame, as a real sign-in does.
    co_await engine::NextFrame();
    // Thrown after the suspension, so the error comes out of the awaited task and not out of the
    // call to SignIn().
    if (throws) throw std::runtime_error("the store is gone");
  }
  bool signedIn = true;
  bool throws = false;
};

// The state flags are plain fields that no call here changes. A load that succeeds does not set
// `verified`, so the value a test chose holds for the whole run.
class FakeCloud final : public ICloudSaveController {
 public:
  bool IsUploading() const override { return false; }
  bool IsCloudLoadVerified() const override { return verified; }
  bool RequiresSignIn() const override { return requiresSignIn; }
  bool IsCloudAvailable() const override { return available; }
  void SetupSaveId(const std::string& id) override { Note("save id " + id); }
  engine::Task<bool> TrySaveToCloudAsync(Bytes) override { co_return false; }
  // The step the tests call "apply". The line carries the byte count, 0 for null bytes, and is
  // written before the throw, so a failed apply still shows that it was tried and with what.
  engine::Task<bool> UploadToGamedataSilent(Bytes bytes) override {
    Note("apply " + std::to_string(bytes ? bytes->size() : 0));
    if (applyThrows) throw std::runtime_error("torn payload");
    co_return applies;
  }
  // Each load takes the next scripted answer; past the script every load is NotFound.
  engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() override {
    // Real time and not game time, because one test stops the game's time scale and must still
    // measure the gaps between loads.
    loadTimes.push_back(engine::Time::realtimeSinceStartupAsDouble());
    Note("load");
    // loadTimes doubles as the call counter: the push above makes its size 1 on the first load,
    // which gives index 0. With two scripted answers the third load has index 2 and falls through
    // to the default.
    const std::size_t index = loadTimes.size() - 1;
    if (index < loads.size()) return loads[index]();
    return engine::Task<CloudLoadResult>::FromResult(CloudLoadResult::NotFoundResult());
  }
  engine::Task<Bytes> TryLoadFromCloudAsync() override { co_return nullptr; }

  // Wraps a finished result as a script entry. The lambda is not mutable, so its captured result
  // is const and is copied for the task on each call. An entry need not be finished: a test can
  // push its own lambda that returns a pending task.
  static std::function<engine::Task<CloudLoadResult>()> Answer(CloudLoadResult result) {
    return [result] { return engine::Task<CloudLoadResult>::FromResult(CloudLoadResult(result)); };
  }
  // Parentheses pick the count-and-value constructor: `size` bytes of value 7, not a two-byte
  // list. The tests look only at the size, which comes back as the number in "apply 5".
  static CloudLoadResult LoadedBytes(std::size_t size) {
    return CloudLoadResult::LoadedResult(std::make_shared<const std::vector<std::uint8_t>>(size, 7));
  }

  // The defaults make a reachable cloud that is not verified yet and holds no save, since an empty
  // script answers NotFound. A test changes only what its case is about.
  bool verified = false;
  bool requiresSignIn = true;
  bool available = true;
  bool applies = true;
  bool applyThrows = false;
  std::vector<std::function<engine::Task<CloudLoadResult>()>> loads;
  std::vector<double> loadTimes;
};

// The check's answer is handed out as the test set it, including no value at all, which stands for
// a check that brought no result.
class FakeBackend final : public IBackendController {
 public:
  engine::Task<std::optional<CheckResult>> CheckAsync() override {
    Note("check");
    co_return check;
  }
  engine::Task<std::optional<SaveUpdatedResult>> SaveUpdatedAsync() override {
    Note("saveUpdated");
    // The error text is there only when the answer is not ok. The explicit optional type is needed
    // because nullopt and a string literal have no common type for the conditional.
    co_return SaveUpdatedResult{saveUpdatedOk, saveUpdatedOk ? std::nullopt : std::optional<std::string>("EXCEPTION")};
  }
  engine::Task<std::optional<ClaimResult>> ClaimAsync(std::vector<std::string>) override { co_return std::nullopt; }
  engine::Task<std::optional<SyncResult>> SyncAsync() override { co_return std::nullopt; }

  // In order: ok, no error, no pending update, no issued rewards. Setting the third value to true
  // is what sends the start into loading a pending save.
  std::optional<CheckResult> check = CheckResult{true, std::nullopt, false, {}};
  bool saveUpdatedOk = true;
};

class FakeRewards final : public IRemoteRewardsController {
 public:
  const std::optional<std::vector<std::string>>& IssuedRewards() const override { return issued; }
  void SetIssuedRewards(std::vector<std::string> ids) override { issued = std::move(ids); }
  engine::Task<> ClaimRewards() override { co_return; }
  void MarkGranted() override {}
  // Starts without a value, so a test can tell "nothing was handed over" from "an empty list was
  // handed over".
  std::optional<std::vector<std::string>> issued;
};

// Only the cloud save answer is kept; the other setters drop their value and their getters return
// constants.
class FakeFlags final : public IGeneralFlagsStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  std::optional<std::string> ClientVersion() const override { return std::nullopt; }
  void SetClientVersion(std::optional<std::string>) override {}
  std::int32_t BundleCode() const override { return 0; }
  void SetBundleCode(std::int32_t) override {}
  bool HasLeftReview() const override { return false; }
  void SetHasLeftReview(bool) override {}
  bool IsFirstEntrance() const override { return false; }
  void SetIsFirstEntrance(bool) override {}
  bool AnsweredCloudSaveDialog() const override { return answered; }
  void SetAnsweredCloudSaveDialog(bool value) override {
    // The written value is part of the line, so a flag written the wrong way round would break an
    // expected story and not pass as a write.
    Note(value ? "flag answered" : "flag unanswered");
    answered = value;
  }
  bool QuvixAuthDeclined() const override { return false; }
  void SetQuvixAuthDeclined(bool) override {}
  std::optional<std::string> BattleBalanceVersion() const override { return std::nullopt; }
  void SetBattleBalanceVersion(std::optional<std::string>) override {}
  engine::Event<> updated;
  // True by default because an unanswered dialog makes the cloud sync skip its load. Tests that
  // need the sync out of the way set it to false.
  bool answered = true;
};

// With `available` false the user details step ends before it reaches the analytics fake, and the
// early valve stays shut.
class FakeCloudState final : public ICloudStateController {
 public:
  engine::Task<bool> EnsureDependenciesAsync() override { co_return available; }
  bool available = true;
};

class FakeAnalyticsState final : public IAnalyticsSDKStateController {
 public:
  engine::Task<> InitializeAll(bool) override { co_return; }
  engine::Task<> SetupUserDetails(const std::string& userId) override {
    // The id is part of the line, since which id arrives here is what the sign-in test checks.
    Note("user details " + userId);
    co_return;
  }
};

// Only consent can change. The rest are constants and empty observables that fill the interface.
class FakeSettings final : public IUserSettingsStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  bool IsSoundEnabled() const override { return true; }
  bool IsMusicEnabled() const override { return true; }
  bool IsVibrationEnabled() const override { return true; }
  float SoundVolume() const override { return 1; }
  float MusicVolume() const override { return 1; }
  float FightSpeed() const override { return 1; }
  bool IsConsentGiven() const override { return consent; }
  std::int32_t Locale() const override { return -1; }
  engine::rx::Observable<bool> OnSoundEnabledChanged() const override { return {}; }
  engine::rx::Observable<bool> OnMusicEnabledChanged() const override { return {}; }
  engine::rx::Observable<bool> OnVibrationEnabledChanged() const override { return {}; }
  engine::rx::Observable<float> OnSoundVolumeChanged() const override { return {}; }
  engine::rx::Observable<float> OnMusicVolumeChanged() const override { return {}; }
  engine::rx::Observable<float> OnFightSpeedChanged() const override { return {}; }
  engine::rx::Observable<bool> OnConsentGivenChanged() const override { return {}; }
  engine::rx::Observable<std::int32_t> OnLocaleChanged() const override { return {}; }
  void SetIsSoundEnabled(bool) override {}
  void SetMusicEnabled(bool) override {}
  void SetVibrationEnabled(bool) override {}
  void SetSoundVolume(float) override {}
  void SetMusicVolume(float) override {}
  void SetFightSpeed(float) override {}
  void SetConsentGiven(bool value) override { consent = value; }
  void SetLocale(std::int32_t) override {}
  void SetNotificationPermissionState(::ENotificationPermissionState) override {}
  engine::Event<> updated;
  // True by default: without consent the user details step stops at its crumb and passes no id on.
  bool consent = true;
};

class FakeTutorial final : public ITutorialController {
 public:
  bool TutorialIsActive() override {
    // Noted before the throw, so the failing case too proves that the tutorial was asked.
    Note("tutorial asked");
    if (throws) throw std::runtime_error("no tutorial state");
    return active;
  }
  bool active = false;
  bool throws = false;
};

// One flag answers both questions, so a fake launch is either fast and a clean install, or
// neither.
class FakeFlow final : public IStartupFlow {
 public:
  bool IsFast() override { return fast; }
  bool IsCleanInstall() override { return fast; }
  bool fast = false;
};

// Not ready by default, so an applied save waits for the next load. With `ready` set the
// controller must also call the refresh, which shows up as a "game refresh" line.
class FakeRefresh final : public IServerProfileGameRefresh {
 public:
  bool IsGameReady() const override { return ready; }
  engine::Task<> ApplyCloudSaveAndRefreshAsync() override {
    Note("game refresh");
    co_return;
  }
  bool ready = false;
};

// Keeps only the event names and drops the parameters: the tests ask whether anything was sent,
// not what it carried.
class RecordingDispatcher final : public testing_support::NullAnalyticsDispatcher {
 public:
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>&) override { events.push_back(name); }
  std::vector<std::string> events;
};

template <typename T>
engine::di::Lazy<T> LazyOf(std::shared_ptr<T> value) {
  // The factory returns the object it was given and makes no new one, so the controller and the
  // test share a fake and a field changed after Make() still counts.
  return engine::di::Lazy<T>([value] { return value; });
}

// The controller over fakes of every service it uses, and the lines of one capture that tell its story: the
// crumbs ("crumb <stage> <detail>"), the fakes' calls and the controller's own log lines.
struct World {
  World() {
    // Waits can end only on a frame, so with steps of 0.25 a measured wait may run over by about
    // one step. The tolerance of 0.3 in the timing checks is just above that.
    h.SetStep(0.25);
    h.Boot();
  }
  // The time scale and the configuration in use outlive a World. Without this reset a case that
  // stops time or installs a tester's configuration would change the cases after it. The body runs
  // before the members are destroyed, so the harness is still there.
  ~World() {
    engine::Time::SetTimeScale(1.0f);
    GameConfigSO::inUse = nullptr;
  }

  // Reads the World's pointers at the call, so a pointer a test replaces, such as a null config,
  // has to be replaced before. Two calls give two controllers over the same fakes.
  std::shared_ptr<PlatformController> Make() {
    // LazyOf does not fit here: it yields the shared pointer itself, while the controller takes
    // this service wrapped in an Optional. The lambda copies the pointer, so it does not depend on
    // the World staying alive.
    engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>> refreshLazy(
        [r = refresh] { return engine::di::Optional<IServerProfileGameRefresh>(r); });
    return std::make_shared<PlatformController>(
        auth, LazyOf<ICloudSaveController>(cloud), LazyOf<IAnalyticsSDKStateController>(analytics),
        LazyOf<IAnalyticsEventDispatcher>(dispatcher), flags, LazyOf<IBackendController>(backend), rewards, guard,
        cloudState, LazyOf<ITutorialController>(tutorial), config, flow, refreshLazy,
        LazyOf<IUserSettingsStorage>(settings));
  }

  // Runs one initialisation to its end.
  void Initialize(const std::shared_ptr<PlatformController>& platform) {
    // Waits for this task alone and does not read its result, so an error in it would not surface
    // here. Work that the start leaves running, such as the background verification, needs further
    // frames from the test.
    engine::Task<> initialization = platform->Initialization();
    h.RunUntil([&] { return initialization.IsCompleted(); }, 2'000);
  }

  // Returns, in log order, the lines that begin with one of the prefixes. A prefix also serves to
  // prove absence: when the expected list has no line for it, the comparison fails as soon as one
  // turns up.
  std::vector<std::string> Lines(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> picked;
    for (const std::string& line : log.Lines()) {
      std::string text = line;
      // Turns a crumb's log line into a form that is the same on every run by cutting off its
      // time. "[BlackBox] " is 11 characters, so in "[BlackBox] user_data_ready classic t_ms=120"
      // the time starts at 34 and 34 - 11 = 23 characters remain: "user_data_ready classic".
      // Without a time, find() gives npos and substr() simply takes the rest.
      if (text.rfind("[BlackBox] ", 0) == 0) text = "crumb " + text.substr(11, text.find(" t_ms=") - 11);
      for (const std::string& prefix : prefixes)
        if (text.rfind(prefix, 0) == 0) {
          // The break after this keeps a line that fits two prefixes from being listed twice.
          picked.push_back(text);
          break;
        }
    }
    return picked;
  }
  // Searches anywhere in the raw line, before Lines() rewrites it. Crumbs are therefore looked up
  // here by bare name, without "crumb " in front.
  bool Logged(const std::string& part) const {
    for (const std::string& line : log.Lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  // Members are built in this order and destroyed in reverse. The data folder is there before the
  // harness and outlives it, and the capture, built last, exists before the constructor's body
  // boots the harness.
  TestDataFolder data;
  testing_support::Harness h;
  std::shared_ptr<FakeAuth> auth = std::make_shared<FakeAuth>();
  std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
  std::shared_ptr<FakeAnalyticsState> analytics = std::make_shared<FakeAnalyticsState>();
  std::shared_ptr<RecordingDispatcher> dispatcher = std::make_shared<RecordingDispatcher>();
  std::shared_ptr<FakeFlags> flags = std::make_shared<FakeFlags>();
  std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
  std::shared_ptr<FakeRewards> rewards = std::make_shared<FakeRewards>();
  std::shared_ptr<StartupStageGuard> guard = std::make_shared<StartupStageGuard>(nullptr);
  std::shared_ptr<FakeCloudState> cloudState = std::make_shared<FakeCloudState>();
  std::shared_ptr<FakeTutorial> tutorial = std::make_shared<FakeTutorial>();
  std::shared_ptr<GameConfigSO> config = std::make_shared<GameConfigSO>();
  std::shared_ptr<FakeFlow> flow = std::make_shared<FakeFlow>();
  std::shared_ptr<FakeRefresh> refresh = std::make_shared<FakeRefresh>();
  std::shared_ptr<FakeSettings> settings = std::make_shared<FakeSettings>();
  engine::LogCapture log;
};

// The user data is handed over once per process: the first reason wins, as a fast first launch does when
// it marks the data ready while the initialisation is still under way.
TEST(PlatformControllerTest, UserDataIsMarkedReadyOnceAndTheFirstReasonWins) {
  struct Case {
    bool fast;
    std::vector<std::string> crumbs;
  } cases[] = {
      {false, {"crumb initialization_entry", "crumb user_data_ready classic"}},
      {true, {"crumb initialization_entry", "crumb user_data_ready fast_first_launch"}},
  };
  for (const auto& c : cases) {
    World w;
    std::shared_ptr<PlatformController> platform = w.Make();
    EXPECT_EQ(PlatformController::Inst, platform.get());
    // Not Initialize(), because the fast case has to act while the start is still under way.
    // FakeAuth's sign-in waits a frame, so the task cannot have finished here.
    engine::Task<> initialization = platform->Initialization();
    if (c.fast) platform->MarkUserDataReady("fast_first_launch");
    w.h.RunUntil([&] { return initialization.IsCompleted(); }, 100);
    EXPECT_TRUE(platform->UserDataIsReady());
    // One user_data_ready line in both cases: in the fast case the start's own "classic" mark
    // comes later and must leave no second crumb.
    EXPECT_EQ(w.Lines({"crumb initialization_", "crumb user_data_ready"}), c.crumbs);
    w.Initialize(platform);
    // The capture still holds the first run's entry crumb, so only the last line belongs to the
    // second run, which finds the data ready.
    EXPECT_EQ(w.Lines({"crumb initialization_"}).back(), "crumb initialization_already_ready");
  }
}

// The sign-in's outcome decides the cloud and backend work; the analytics id is the account's, else the
// install's own random id behind the device prefix.
TEST(PlatformControllerTest, EachSignInBranchDoesItsCloudAndBackendWorkAndHandsItsIdToAnalytics) {
  struct Case {
    const char* name;
    bool signedIn;
    bool requiresSignIn;
    // The lines expected, in order. Both signed-out stories lack "[fake] check", which is how the
    // test shows that the backend is left alone. The third has "save id " with nothing after it,
    // because the signed-out id is empty.
    std::vector<std::string> story;
  } cases[] = {
      {"signed in", true, true,
       {"crumb auth_signed_in", "[fake] save id user-7", "[fake] load", "crumb cloud_save_sync_done", "[fake] check",
        "[fake] user details user-7", "crumb user_data_ready classic"}},
      {"not signed in, cloud needs it", false, true,
       {"crumb auth_not_signed_in_skip_cloud", "[fake] user details DeviceUniqueIdentifier:",
        "crumb user_data_ready classic"}},
      {"not signed in, cloud works without", false, false,
       {"crumb auth_not_signed_in_cloud_without_signin", "[fake] save id ", "[fake] load",
        "crumb cloud_save_sync_done", "[fake] user details DeviceUniqueIdentifier:",
        "crumb user_data_ready classic"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.auth->signedIn = c.signedIn;
    w.cloud->requiresSignIn = c.requiresSignIn;
    std::shared_ptr<PlatformController> platform = w.Make();
    w.Initialize(platform);
    std::vector<std::string> story =
        w.Lines({"crumb auth_", "crumb cloud_save_sync_done", "crumb user_data_ready", "[fake] save id",
                 "[fake] load", "[fake] check", "[fake] user details"});
    // The device id is random per install: only its shape is fixed.
    for (std::string& line : story)
      if (line.rfind("[fake] user details DeviceUniqueIdentifier:", 0) == 0) {
        // "[fake] user details " is 20 characters, so what remains is the id exactly as analytics
        // received it.
        EXPECT_EQ(line.substr(20), std::string("DeviceUniqueIdentifier:") + engine::Application::DeviceUniqueId());
        EXPECT_THAT(line, MatchesRegex(".*:[0-9a-f]{32}"));
        // Cut back to the fixed part after the id was checked, so the line can be compared with
        // the table.
        line = "[fake] user details DeviceUniqueIdentifier:";
      }
    EXPECT_EQ(story, c.story);
    EXPECT_TRUE(w.Logged("[PlatformController] await _authController.SignIn()"));
    // Logged only when both hold: signed out, and a cloud that needs the sign-in. Signed out with
    // a cloud that works without it must not claim a skip.
    EXPECT_EQ(w.Logged("[PlatformController]: User not signed in, skipping cloud save operations"),
              !c.signedIn && c.requiresSignIn);
  }
}

// Each case turns one condition against the sync and leaves the other two in its favour, so the
// crumb can come only from that condition.
TEST(PlatformControllerTest, CloudSyncSkipsWhenTheCloudIsOffUnansweredOrAlreadyVerified) {
  struct Case {
    bool available, answered, verified;
    const char* crumb;
  } cases[] = {
      {false, true, false, "crumb cloud_sync_skip_unavailable"},
      {true, false, false, "crumb cloud_sync_skip_unresolved"},
      {true, true, true, "crumb cloud_sync_skip_already_verified"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.crumb);
    World w;
    w.cloud->available = c.available;
    w.flags->answered = c.answered;
    w.cloud->verified = c.verified;
    w.Initialize(w.Make());
    // One element for two prefixes: the skip is reported and no background verification has
    // started either.
    EXPECT_THAT(w.Lines({"crumb cloud_sync_skip", "crumb cloud_verify"}), ElementsAre(c.crumb));
    // Holds for the whole start, because the default backend check reports no pending save that
    // would load by itself.
    EXPECT_THAT(w.cloud->loadTimes, IsEmpty());
  }
}

// Failed loads are retried after 2, 4, 8, 16, 32 and then 60 s of real time, whatever the game's time scale;
// the run ends with the attempt that answered.
TEST(PlatformControllerTest, BackgroundVerificationBacksOffInRealTimeUntilTheCloudAnswers) {
  struct Case {
    // Also the number of waits, since each failed load is followed by one. Five failures mean the
    // sixth attempt answers. Doubling would make the sixth wait 64, so the case with seven
    // failures shows the limit of 60 and that it stays there.
    int failures;
    std::vector<double> waits;
    const char* done;
  } cases[] = {
      {5, {2, 4, 8, 16, 32}, "crumb cloud_verify_background_done 6"},
      {7, {2, 4, 8, 16, 32, 60, 60}, "crumb cloud_verify_background_done 8"},
  };
  for (const auto& c : cases) {
    World w;
    for (int i = 0; i < c.failures; ++i) w.cloud->loads.push_back(FakeCloud::Answer(CloudLoadResult::FailedResult()));
    w.cloud->loads.push_back(FakeCloud::Answer(FakeCloud::LoadedBytes(3)));
    // Stops game time. A back-off counted in scaled time would never end, and the run below would
    // not get its second load.
    engine::Time::SetTimeScale(0.0f);
    std::shared_ptr<PlatformController> platform = w.Make();
    w.Initialize(platform);
    // The start has ended although the first loads fail, so the player does not wait for the
    // retries.
    EXPECT_TRUE(platform->UserDataIsReady()) << "the verification runs on by itself";
    w.h.RunUntil([&] { return w.Logged("cloud_verify_background_done"); }, 2'000);
    // An ASSERT, because the loop below reads loadTimes[i + 1] and would run past the end if a
    // load were missing.
    ASSERT_EQ(w.cloud->loadTimes.size(), c.waits.size() + 1);
    for (std::size_t i = 0; i < c.waits.size(); ++i)
      EXPECT_NEAR(w.cloud->loadTimes[i + 1] - w.cloud->loadTimes[i], c.waits[i], 0.3) << "wait " << i;
    EXPECT_THAT(w.Lines({"crumb cloud_verify"}),
                ElementsAre("crumb cloud_verify_background_start", c.done));
    // Once the cloud answered nothing loads again.
    w.h.RunFor(120);
    // The extra run is longer than the longest wait of 60, so a retry still pending would have
    // raised the count.
    EXPECT_EQ(w.cloud->loadTimes.size(), c.waits.size() + 1);
  }
}

TEST(PlatformControllerTest, AVerificationAttemptThatHangsIsAbandonedAfterSixtySeconds) {
  World w;
  // Nothing completes this source, so the first load stays pending and only the controller's own
  // time limit can end that attempt.
  engine::TaskCompletionSource<CloudLoadResult> hanging;
  w.cloud->loads.push_back([hanging] { return hanging.Task(); });
  w.cloud->loads.push_back(FakeCloud::Answer(CloudLoadResult::NotFoundResult()));
  w.Initialize(w.Make());
  w.h.RunUntil([&] { return w.Logged("cloud_verify_background_done"); }, 2'000);
  ASSERT_EQ(w.cloud->loadTimes.size(), 2u);
  // 60 for the limit plus 2 for the first back-off: an abandoned attempt is treated like a failed
  // one. The NotFound that follows counts as an answer and ends the verification at attempt 2.
  EXPECT_NEAR(w.cloud->loadTimes[1] - w.cloud->loadTimes[0], 60 + 2, 0.3);
  EXPECT_TRUE(w.Logged("[PlatformController] Background cloud verify attempt 1 timed out"));
  EXPECT_THAT(w.Lines({"crumb cloud_verify"}),
              ElementsAre("crumb cloud_verify_background_start", "crumb cloud_verify_background_done 2"));
}

// A pending save is loaded, applied through the checked apply, confirmed and flagged before the data is
// marked ready; nothing is confirmed or flagged unless the apply said yes, and a running game is read anew.
TEST(PlatformControllerTest, APendingSaveIsConfirmedAndFlaggedOnlyAfterItApplied) {
  struct Case {
    const char* name;
    CloudLoadResult load;
    bool applies = true;
    bool applyThrows = false;
    bool gameReady = false;
    std::vector<std::string> story;
    // Tells apart cases with the same story: "not found" and "loaded without bytes" both leave
    // nothing but the ready crumb, and only this line shows which way was taken.
    const char* logged;
  } cases[] = {
      {"applied", FakeCloud::LoadedBytes(5), true, false, false,
       {"[fake] apply 5", "[fake] saveUpdated", "[fake] flag answered", "crumb user_data_ready classic"},
       "Backend - LoadAndApplyPendingSave: Game not ready yet, save will be applied on next load"},
      {"applied to a running game", FakeCloud::LoadedBytes(5), true, false, true,
       {"[fake] apply 5", "[fake] saveUpdated", "[fake] flag answered", "[fake] game refresh",
        "crumb user_data_ready classic"},
       "Backend - LoadAndApplyPendingSave: Save applied successfully"},
      {"not a save", FakeCloud::LoadedBytes(5), false, false, false,
       {"[fake] apply 5", "crumb user_data_ready classic"},
       "Backend - LoadAndApplyPendingSave: Failed to apply save data"},
      {"apply throws", FakeCloud::LoadedBytes(5), true, true, false,
       {"[fake] apply 5", "crumb user_data_ready classic"},
       "Backend - LoadAndApplyPendingSave: Save data might be corrupted or in wrong format"},
      {"not found", CloudLoadResult::NotFoundResult(), true, false, false, {"crumb user_data_ready classic"},
       "Backend - LoadAndApplyPendingSave: Cloud load status=NotFound, nothing to apply."},
      {"loaded without bytes", CloudLoadResult::LoadedResult(nullptr), true, false, false,
       {"crumb user_data_ready classic"}, "Backend - LoadAndApplyPendingSave: Loaded result has no bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    // Does two jobs. It makes the later write of the flag visible, and it makes the cloud sync
    // skip, so the scripted load is left for the pending save and not used up by the sync.
    w.flags->answered = false;
    w.backend->check = CheckResult{true, std::nullopt, true, {}};
    w.cloud->loads.push_back(FakeCloud::Answer(c.load));
    w.cloud->applies = c.applies;
    w.cloud->applyThrows = c.applyThrows;
    w.refresh->ready = c.gameReady;
    w.Initialize(w.Make());
    EXPECT_EQ(w.Lines({"[fake] apply", "[fake] saveUpdated", "[fake] flag", "[fake] game refresh",
                       "crumb user_data_ready"}),
              c.story);
    // The stories of an applied save have four or five lines, the others one or two, so more than
    // two stands for "applied".
    EXPECT_EQ(w.flags->answered, c.story.size() > 2) << "flagged exactly when it applied";
    EXPECT_TRUE(w.Logged(c.logged)) << c.logged;
  }
}

TEST(PlatformControllerTest, APendingSaveFailedToLoadIsRetriedUntilTheCloudAnswers) {
  World w;
  w.backend->check = CheckResult{true, std::nullopt, true, {}};
  // A verified cloud makes the sync skip, so both scripted loads go to the pending save.
  w.cloud->verified = true;
  w.cloud->loads.push_back(FakeCloud::Answer(CloudLoadResult::FailedResult()));
  w.cloud->loads.push_back(FakeCloud::Answer(FakeCloud::LoadedBytes(4)));
  w.Initialize(w.Make());
  // Checked right after Initialize(): unlike the background verification, this retry holds the
  // start back until the save is in, and the ready crumb below comes last.
  EXPECT_EQ(w.cloud->loadTimes.size(), 2u);
  EXPECT_EQ(w.Lines({"[fake] apply", "[fake] saveUpdated", "crumb user_data_ready"}),
            (std::vector<std::string>{"[fake] apply 4", "[fake] saveUpdated", "crumb user_data_ready classic"}));
}

// The backend check's report, its gifts, the fast launch's deferral and its failures, which never stop the
// start.
TEST(PlatformControllerTest, TheBackendCheckReportsHandsOnGiftsAndDefersOnAFastLaunch) {
  {
    World w;
    w.backend->check = CheckResult{true, std::nullopt, false, {"gift_a", "gift_b"}};
    w.Initialize(w.Make());
    EXPECT_TRUE(w.Logged(
        "Backend Check Result - Ok: True, Error: , HasPendingUpdate: False, IssuedRewards Count: 2"));
    EXPECT_TRUE(w.Logged("Backend Check - IssuedRewards: gift_a, gift_b"));
    // The ids reach the rewards controller unchanged and in the order of the check.
    EXPECT_EQ(w.rewards->issued, (std::vector<std::string>{"gift_a", "gift_b"}));
  }
  {
    World w;
    w.backend->check = CheckResult{true, std::nullopt, true, {}};
    w.flow->fast = true;
    // Keeps the cloud sync from loading, so a load seen here could come only from the pending
    // save, which a fast launch has to put off.
    w.cloud->verified = true;
    w.Initialize(w.Make());
    EXPECT_THAT(w.Lines({"crumb backend_", "[fake] load", "[fake] apply"}),
                ElementsAre("crumb backend_pending_deferred_fast"));
  }
  // Two kinds of failure: no result at all, and a result that is not ok. The second also says that
  // a save is pending, which must be ignored because the check itself failed.
  for (const std::optional<CheckResult>& check :
       {std::optional<CheckResult>(), std::optional<CheckResult>(CheckResult{false, "UNAUTHENTICATED", true, {}})}) {
    World w;
    w.backend->check = check;
    w.cloud->verified = true;
    w.Initialize(w.Make());
    EXPECT_THAT(w.Lines({"[fake] check", "[fake] load", "crumb user_data_ready"}),
                ElementsAre("[fake] check", "crumb user_data_ready classic"))
        << "one attempt, no load";
    // Only the missing result is reported as an exception; a refusal such as UNAUTHENTICATED is an
    // ordinary answer.
    EXPECT_EQ(w.Logged("Backend Check - Exception: "), !check.has_value());
  }
}

// A tutorial keeps the language to the game's own start; a failing language step is logged and the start
// goes on.
TEST(PlatformControllerTest, TheLanguageStepAsksTheTutorialAndItsFailureDoesNotStopTheStart) {
  for (bool throws : {false, true}) {
    World w;
    w.tutorial->active = true;
    w.tutorial->throws = throws;
    w.Initialize(w.Make());
    // The question comes first and the ready crumb last in both runs, so the language step is
    // over, well or badly, before the data is handed on.
    EXPECT_THAT(w.Lines({"[fake] tutorial", "crumb configure_language", "crumb user_data_ready"}),
                ElementsAre("[fake] tutorial asked",
                            throws ? "crumb configure_language_failed" : "crumb configure_language_done",
                            "crumb user_data_ready classic"));
    EXPECT_EQ(w.Logged("[PlatformController] ConfigureLanguage failed: "), throws);
  }
}

// A fatal error of the start-up job is recorded and still hands the data over, so the load screen does not
// wait for good; without the cloud SDK, or before the player agreed to analytics, the user details end at
// once and the data is still marked ready.
TEST(PlatformControllerTest, AFatalStartErrorStillMarksTheDataReady) {
  World w;
  w.auth->throws = true;
  std::shared_ptr<PlatformController> platform = w.Make();
  w.Initialize(platform);
  EXPECT_TRUE(platform->UserDataIsReady());
  // The reason after user_data_ready names the error and not "classic", so the trail shows that
  // the data was released by the failure path.
  EXPECT_THAT(w.Lines({"crumb initialization_", "crumb user_data_ready"}),
              ElementsAre("crumb initialization_entry", "crumb initialization_fatal_error",
                          "crumb user_data_ready initialization_fatal_error"));
  EXPECT_TRUE(w.Logged("[PlatformController] Initialization fatal error: "));

  // A second World with its own capture, begun here, so the crumbs of the failed start above are
  // not among its lines.
  World offline;
  offline.cloudState->available = false;
  offline.Initialize(offline.Make());
  EXPECT_THAT(offline.Lines({"[fake] user details", "crumb analytics_", "crumb user_data_ready"}),
              ElementsAre("crumb analytics_user_details_cloud_unavailable", "crumb user_data_ready classic"));

  World unagreed;
  unagreed.settings->consent = false;
  unagreed.Initialize(unagreed.Make());
  EXPECT_THAT(unagreed.Lines({"[fake] user details", "crumb analytics_", "crumb user_data_ready"}),
              ElementsAre("crumb analytics_user_details_await_consent", "crumb user_data_ready classic"));
}

// The trail goes to analytics only for a player's build with analytics ready; the game's configuration wins
// over the injected one.
TEST(PlatformControllerTest, TheBlackBoxTrailIsSentOnlyFromAPlayersBuildWithAnalyticsReady) {
  struct Case {
    const char* name;
    // The first six are inputs and `sent` is the expected outcome. A missing configuration counts
    // as a player's, so only a configuration that says tester holds the trail back.
    bool analyticsReady, injectedTester, gameTester, noConfig, editor, development, sent;
  } cases[] = {
      {"player's build", true, false, false, false, false, false, true},
      {"no configuration", true, false, false, true, false, false, true},
      {"analytics not ready", false, false, false, false, false, false, false},
      {"tester", true, true, false, false, false, false, false},
      {"game's configuration is a tester's", true, false, true, false, false, false, false},
      {"editor", true, false, false, false, true, false, false},
      {"development build", true, false, false, false, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    // Editor and development build are process-wide, so every case sets both and takes nothing
    // over from the one before.
    engine::Application::Testing::SetEditor(c.editor);
    engine::Application::Testing::SetDevelopmentBuild(c.development);
    w.config->IAmTester = c.injectedTester;
    if (c.noConfig) w.config = nullptr;
    if (c.gameTester) {
      // The injected configuration still says "not a tester" in this case, so a trail held back
      // proves that this one was asked.
      GameConfigSO::inUse = std::make_shared<GameConfigSO>();
      GameConfigSO::inUse->IAmTester = true;
    }
    // Puts a crumb into the trail before the flush, so an open valve has something to send.
    StartupBlackBox::Record("app_start");
    w.Make()->FlushStartupBlackBox(c.analyticsReady);
    EXPECT_EQ(StartupBlackBox::ValveOpen(), c.sent);
    // Read straight after the flush with no frame in between: the events have to go out during the
    // call.
    EXPECT_EQ(!w.dispatcher->events.empty(), c.sent);
  }
}

// At app start the valve opens once the cloud SDK is there; without it the trail stays put.
TEST(PlatformControllerTest, TheEarlyValveOpensOnlyWithTheCloudSdk) {
  for (bool sdk : {true, false}) {
    World w;
    // A player's build in both runs, so that the SDK alone decides whether the valve opens.
    engine::Application::Testing::SetEditor(false);
    engine::Application::Testing::SetDevelopmentBuild(false);
    w.cloudState->available = sdk;
    // Kept in a local so that the controller lives through the frames that follow.
    std::shared_ptr<PlatformController> platform = w.Make();
    platform->OpenBlackBoxValveEarly();
    w.h.RunFrames(3);
    // The SDK is checked through a task, so the result is read only after a few frames.
    EXPECT_EQ(StartupBlackBox::ValveOpen(), sdk);
  }
}

}  // namespace platform_controller_test
