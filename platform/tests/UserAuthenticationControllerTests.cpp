/*
 * Drives UserAuthenticationController through fakes that write their calls into one shared
 * journal, so the order of calls across different services can be compared as a single list. The
 * fixture builds the controller on first use, which lets a test script the fakes and the stored
 * flags beforehand. Initialization then runs on the harness clock through sign-in, cloud loads
 * with repeats and a time limit. Consent and the start of analytics are tested through a separate
 * call that needs no clock time.
 */
#include "platform/UserAuthenticationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/IMetaProfileSyncController.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "platform/AnalyticsStart.h"
#include "platform/IAnalyticsSDKStateController.h"
#include "platform/GeneralFlagsStorage.h"
#include "platform/IShowConsentController.h"
#include "platform/UserSettingsStorage.h"
#include "platform/signin/IStoreAuthenticationController.h"
#include "playerdata/ICloudSaveController.h"
#include "playerdata/ICloudSavePopupController.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "tests/support/Harness.h"
#include "tests/support/NullAnalyticsDispatcher.h"

namespace user_authentication_controller_tests {

using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// Everything the controller calls, each writing its call into one journal.
struct Journal {
  // Entries stand in the order the calls were made, whichever fake made them. Arguments that
  // matter are part of the text, as in "SetupSaveId uid-7".
  std::vector<std::string> calls;
  // Counts whole-string matches, so "Load" does not count an entry that merely begins with it.
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : calls) n += c == call;
    return n;
  }
};

// signIn is the scripted outcome and signedIn the current state; SignIn copies the first into the
// second. UserID and SignInUnavailable follow signIn, so the id is readable before SignIn has run.
class StoreSignIn final : public IStoreAuthenticationController {
 public:
  explicit StoreSignIn(Journal& j) : journal(j) {}
  std::string UserID() const override { return signIn ? "uid-7" : ""; }
  std::string StoreUserID() const override { return "store-7"; }
  bool IsSignedIn() const override { return signedIn; }
  bool SignInUnavailable() const override { return !signIn; }
  engine::Task<> SignIn() override {
    journal.calls.push_back("SignIn");
    signedIn = signIn;
    co_return;
  }
  Journal& journal;
  bool signIn = true;
  bool signedIn = false;
};

// Each load answers the next scripted status after its delay of real time.
class CloudSave final : public ICloudSaveController {
 public:
  explicit CloudSave(Journal& j) : journal(j) {}
  bool IsUploading() const override { return false; }
  bool IsCloudLoadVerified() const override { return verified; }
  bool RequiresSignIn() const override { return requiresSignIn; }
  bool IsCloudAvailable() const override { return true; }
  void SetupSaveId(const std::string& id) override { journal.calls.push_back("SetupSaveId " + id); }
  engine::Task<bool> TrySaveToCloudAsync(Bytes) override { co_return false; }
  engine::Task<bool> UploadToGamedataSilent(Bytes) override { co_return false; }
  engine::Task<CloudLoadResult> LoadFromCloudWithStatusAsync() override {
    // The call and its start time are noted before the delay, so a load that is still waiting is
    // already in the journal.
    journal.calls.push_back("Load");
    loadTimes.push_back(engine::Time::realtimeSinceStartupAsDouble());
    // The last status repeats once the script runs out: {Failed} answers Failed to all three
    // loads, while {Failed, Failed, Loaded} succeeds on the third. The list must not be empty, or
    // at() throws.
    const CloudLoadStatus status = statuses.at(std::min(loads++, statuses.size() - 1));
    engine::Wait delay = engine::Delay(loadSeconds, engine::TimeKind::Realtime);
    co_await delay;
    Bytes bytes;
    // Loaded carries three bytes, which is where the "Popup 3" in the expected journals comes
    // from. The other statuses carry a null pointer.
    if (status == CloudLoadStatus::Loaded) bytes = std::make_shared<const std::vector<std::uint8_t>>(3, 7);
    co_return CloudLoadResult{bytes, status};
  }
  engine::Task<Bytes> TryLoadFromCloudAsync() override {
    const CloudLoadResult result = co_await LoadFromCloudWithStatusAsync();
    co_return result.Status == CloudLoadStatus::Loaded ? result.Bytes : nullptr;
  }
  Journal& journal;
  bool requiresSignIn = true;
  bool verified = true;
  std::vector<CloudLoadStatus> statuses{CloudLoadStatus::NotFound};
  double loadSeconds = 0.1;
  std::size_t loads = 0;
  std::vector<double> loadTimes;
};

class Popup final : public ICloudSavePopupController {
 public:
  explicit Popup(Journal& j) : journal(j) {}
  engine::Task<ECloudSaveChoice> ShowChoiceAsync() override { co_return ECloudSaveChoice::KeepLocal; }
  // Writes the size of the save it was handed, with 0 for null, so the journal also shows that the
  // loaded bytes reached the popup.
  engine::Task<> ShowPopupAndSyncSave(Bytes bytes) override {
    journal.calls.push_back("Popup " + std::to_string(bytes ? bytes->size() : 0));
    co_return;
  }
  Journal& journal;
};

class Analytics final : public IAnalyticsSDKStateController {
 public:
  explicit Analytics(Journal& j) : journal(j) {}
  engine::Task<> InitializeAll(bool isTester) override {
    journal.calls.push_back(std::string("InitializeAll ") + (isTester ? "tester" : "player"));
    co_return;
  }
  engine::Task<> SetupUserDetails(const std::string& userId) override {
    journal.calls.push_back("SetupUserDetails " + userId);
    co_return;
  }
  Journal& journal;
};

class Consent final : public IShowConsentController {
 public:
  explicit Consent(Journal& j) : journal(j) {}
  engine::Task<> ShowConsentMessage() override {
    journal.calls.push_back("ShowConsentMessage");
    co_return;
  }
  Journal& journal;
};

class Facebook final : public IFacebookService {
 public:
  explicit Facebook(Journal& j) : journal(j) {}
  void Init() override { journal.calls.push_back("Facebook"); }
  Journal& journal;
};

class Dispatcher final : public testing_support::NullAnalyticsDispatcher {
 public:
  explicit Dispatcher(Journal& j) : journal(j) {}
  // Events are dropped without a journal entry, so the expected call lists need not name them.
  void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
  void NotifyConsentsApplied() override { journal.calls.push_back("NotifyConsentsApplied"); }
  Journal& journal;
};

class UserAuthenticationControllerTest : public ::testing::Test {
 protected:
  UserAuthenticationControllerTest() { h.Boot(); }

  // Builds the controller once and returns the same one until a test resets the pointer; the next
  // call then starts with fresh controller state. The lazy factories hand out the fixture's own
  // fakes, so a status or delay changed by a test reaches the controller. The profile sync
  // dependency resolves to an empty optional.
  UserAuthenticationController& Controller() {
    if (!controller) {
      controller = std::make_unique<UserAuthenticationController>(
          store, engine::di::Lazy<ICloudSaveController>([this] { return cloud; }),
          engine::di::Lazy<ICloudSavePopupController>([this] { return popup; }),
          engine::di::Lazy<engine::di::Optional<IMetaProfileSyncController>>(
              [] { return engine::di::Optional<IMetaProfileSyncController>(nullptr); }),
          engine::di::Lazy<IAnalyticsSDKStateController>([this] { return analytics; }), settings, flags,
          std::make_shared<Consent>(journal), std::make_shared<Facebook>(journal), std::make_shared<Dispatcher>(journal),
          config, nullptr, nullptr);
    }
    return *controller;
  }

  // Runs Initialization to its end on the virtual clock.
  void Initialize() {
    // The limit given to RunUntil turns a task that never ends into a failed assertion. A failed
    // ASSERT leaves just this helper, so the calling test still goes on to its own expectations.
    auto running = Controller().Initialization();
    ASSERT_TRUE(h.RunUntil([&] { return running.IsCompleted(); }, 5'000));
    ASSERT_TRUE(running.IsSucceeded());
  }

  testing_support::Harness h;
  // Declared before the fakes because they keep a reference to it, and so destroyed after the
  // fixture has released its pointers to them.
  Journal journal;
  std::shared_ptr<StoreSignIn> store = std::make_shared<StoreSignIn>(journal);
  std::shared_ptr<CloudSave> cloud = std::make_shared<CloudSave>(journal);
  std::shared_ptr<Popup> popup = std::make_shared<Popup>(journal);
  std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>(journal);
  std::shared_ptr<UserSettingsStorage> settings = std::make_shared<UserSettingsStorage>();
  std::shared_ptr<GeneralFlagsStorage> flags = std::make_shared<GeneralFlagsStorage>();
  std::shared_ptr<GameConfigSO> config = std::make_shared<GameConfigSO>();
  // Declared last and therefore destroyed first, while the fakes, the settings and the harness
  // still exist.
  std::unique_ptr<UserAuthenticationController> controller;
};

TEST_F(UserAuthenticationControllerTest, TheFirstLaunchHandOverMakesInitializationDoNothing) {
  // Readiness is set before Initialization runs. The empty journal then shows that not even SignIn
  // was called.
  Controller().MarkFirstLaunchDataReady();
  EXPECT_TRUE(Controller().IsUserDataReady());
  Initialize();
  EXPECT_TRUE(journal.calls.empty());
}

TEST_F(UserAuthenticationControllerTest, SignsInAndSettlesTheCloudQuestionByTheLoadsItMakes) {
  using S = CloudLoadStatus;
  // calls is the entire journal in order, so an extra call fails a row as surely as a missing one.
  // NotFound settles the question just when the load is verified: both NotFound rows make the same
  // three calls but leave the flag different. Failed is tried three times in all and leaves the
  // question open. A question answered earlier still needs SetupSaveId but no load.
  const struct {
    const char* name;
    bool signIn;
    bool answeredBefore;
    std::vector<S> statuses;
    bool verified;
    std::vector<std::string> calls;
    bool answeredAfter;
  } cases[] = {
      {"a needed sign-in absent", false, false, {S::Loaded}, true, {"SignIn"}, false},
      {"already answered", true, true, {S::Loaded}, true, {"SignIn", "SetupSaveId uid-7"}, true},
      {"a verified NotFound", true, false, {S::NotFound}, true, {"SignIn", "SetupSaveId uid-7", "Load"}, true},
      {"an unverified NotFound", true, false, {S::NotFound}, false, {"SignIn", "SetupSaveId uid-7", "Load"}, false},
      {"three failures", true, false, {S::Failed}, false, {"SignIn", "SetupSaveId uid-7", "Load", "Load", "Load"}, false},
      {"failed, failed, loaded", true, false, {S::Failed, S::Failed, S::Loaded}, true,
       {"SignIn", "SetupSaveId uid-7", "Load", "Load", "Load", "Popup 3"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fakes live through all rows, so their state is put back by hand. Assigning an empty
    // journal keeps the object in place, and the references held by the fakes stay valid.
    journal = {};
    // Without a new controller, the readiness reached in one row would carry over to the next.
    controller.reset();
    store->signIn = c.signIn;
    store->signedIn = false;
    cloud->statuses = c.statuses;
    cloud->verified = c.verified;
    cloud->loads = 0;
    // The spacing check at the end of the loop must see this row's loads alone. Start times are
    // compared, so a gap is the load plus the pause: 0.1 + 2.0 = 2.1 s, within 0.05 s.
    cloud->loadTimes.clear();
    flags->SetAnsweredCloudSaveDialog(c.answeredBefore);
    engine::LogCapture log;
    Initialize();
    EXPECT_EQ(journal.calls, c.calls);
    // The data counts as ready in every row, including the failed sign-in and the three failed
    // loads; those cases must not hold up the start.
    EXPECT_TRUE(Controller().IsUserDataReady());
    EXPECT_EQ(flags->AnsweredCloudSaveDialog(), c.answeredAfter);
    EXPECT_TRUE(log.Contains("[UserAuthenticationController] await _authController.SignIn()"));
    if (!c.signIn) {
      EXPECT_TRUE(log.Contains("[UserAuthenticationController]: User not signed in, skipping cloud save operations"));
    }
    // Each repeated load waits 2 s of real time after the one before it ended.
    for (std::size_t i = 1; i < cloud->loadTimes.size(); ++i)
      EXPECT_NEAR(cloud->loadTimes[i] - cloud->loadTimes[i - 1], cloud->loadSeconds + 2.0, 0.05);
  }
}

TEST_F(UserAuthenticationControllerTest, ALoadPastThirtySecondsGoesOnWithoutTheQuestion) {
  cloud->statuses = {CloudLoadStatus::Loaded};
  // One second over the limit. The scripted status is Loaded, so without the time limit this load
  // would end in a popup.
  cloud->loadSeconds = 31;
  engine::LogCapture log;
  Initialize();
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[UserAuthenticationController] cloud load timed out — продолжаем без облачного вопроса"));
  EXPECT_TRUE(Controller().IsUserDataReady());
  // Giving up on the load is not an answer, so the flag stays unset.
  EXPECT_FALSE(flags->AnsweredCloudSaveDialog());
  // The late result changes nothing.
  h.RunFor(2);
  // The wait was given up at thirty seconds and the load ends at 31, so the two seconds just run
  // take the clock past its end. The result has arrived by now and still opens no popup.
  EXPECT_EQ(journal.Count("Popup 3"), 0);
}

TEST_F(UserAuthenticationControllerTest, ConsentIsAskedWhileNotGivenAndAnalyticsStartOnceWithThePlayersId) {
  // A signed-in player is reported under UserID, not StoreUserID. A signed-out one falls back to
  // the device id behind a fixed prefix.
  const struct {
    const char* name;
    bool consentGiven;
    bool signedIn;
    std::string userId;
  } cases[] = {
      {"no consent, signed in", false, true, "uid-7"},
      {"consent given, signed out", true, false,
       std::string("DeviceUniqueIdentifier:") + engine::Application::DeviceUniqueId()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    journal = {};
    controller.reset();
    settings->SetConsentGiven(c.consentGiven);
    store->signIn = c.signedIn;
    // Set directly because this test never runs Initialization, which is where SignIn would be
    // called.
    store->signedIn = c.signedIn;
    auto first = Controller().EnsureConsentAndInitializeAnalytics();
    // No clock step comes before this check: the fakes behind this path await nothing, so the task
    // must be finished when the call returns.
    ASSERT_TRUE(first.IsCompleted());
    // The second call must leave no trace: the list below holds each step once, the consent
    // message included.
    auto second = Controller().EnsureConsentAndInitializeAnalytics();
    ASSERT_TRUE(second.IsCompleted());
    // The order is part of the expectation: consent comes before any analytics, and
    // NotifyConsentsApplied comes last.
    std::vector<std::string> expected;
    if (!c.consentGiven) expected.push_back("ShowConsentMessage");
    for (const std::string& call : {std::string("InitializeAll player"), "SetupUserDetails " + c.userId,
                                   std::string("Facebook"), std::string("NotifyConsentsApplied")})
      expected.push_back(call);
    EXPECT_EQ(journal.calls, expected);
    // The fake consent screen changes no setting, so in the first row it is the controller that
    // records the consent once the message has ended.
    EXPECT_TRUE(settings->IsConsentGiven());
  }
}

}  // namespace user_authentication_controller_tests
