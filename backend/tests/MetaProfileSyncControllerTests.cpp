/*
 * Runs the profile sync controller against hand-made collaborators and a virtual clock, and checks
 * when it loads, applies, keeps, uploads or refuses a profile. A test registers fake answers for
 * the state URL, signs an account in, builds the controller with Make() and moves time forward, as
 * debounces, retries and answers progress while the harness runs. Results are read from the
 * recorded requests, the log, the analytics lines and the persisted sync marks. Many checks sit
 * just below and just above a time limit to pin it down.
 */
#include "backend/profile/MetaProfileSyncController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/auth/ServerSession.h"
#include "backend/profile/MetaProfileShrinkGuard.h"
#include "backend/profile/MetaProfileSyncStamp.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "player/PlayerStatsModel.h"
#include "sdk/http/FakeHttpClient.h"
#include "tests/support/Harness.h"
#include "tests/support/NullAnalyticsDispatcher.h"

namespace meta_profile_sync_controller_tests {

using sdk::http::FakeAnswer;
using sdk::http::Method;

constexpr const char* kStateUrl = "https://meta.example/api/v1/player/state";

void SignIn(const std::string& uuid) {
  AuthResolveResponse response;
  response.Uuid = uuid;
  response.Meta = MetaServerInfo{std::string("m1"), std::string("https://meta.example"), std::string("7")};
  // The token carries the account name, so two accounts never share one. Calling this while a
  // controller exists is how the tests switch accounts.
  response.ConnectToken = std::string("tok-") + uuid;
  response.ConnectTokenExpiresInSeconds = 600;
  ServerSession::Set(response);
}

// A statistics model with its play time and last close second, which makes its
// stamp.
std::string StatsModel(int playSeconds, int closeSecond) {
  // There is no Sessions list, so the second half of the stamp is 0 and two models differ in stamp
  // by closeSecond alone. The added zero keeps the date parseable: 9 gives 12:00:09Z. Valid
  // seconds are 0 to 59.
  return R"({"$type":"UI.PlayerStats.PlayerStatsModel","Stats":[{"Key":"TotalTimeInGameSeconds","Value":)" +
         std::to_string(playSeconds) + R"(}],"DateStats":{"LastTimeClose":"2026-03-10T12:00:)" +
         (closeSecond < 10 ? "0" : "") + std::to_string(closeSecond) + R"(Z"}})";
}
std::string StampOf(const std::string& model) {
  return *MetaProfileSyncStamp::FromModel(engine::json::Parse(model));
}
std::string Found(const std::string& models) {
  // The argument must already be the text of a JSON array. No uuid is included, so the answer
  // passes for whichever account is signed in.
  return R"({"found":true,"data":{"models":)" + models + "}}";
}

class Lifecycle final : public IAppLifecycleEvents {
 public:
  engine::Event<>& TickEvent() override { return tick; }
  engine::Event<>& LateTickEvent() override { return tick; }
  engine::Event<>& FixedTickEvent() override { return tick; }
  engine::Event<>& AppExitEvent() override { return exit; }
  engine::Event<bool>& AppPauseEvent() override { return pause; }
  engine::Event<bool>& AppFocusEvent() override { return focus; }
  engine::Event<> tick, exit;
  engine::Event<bool> pause, focus;
};

class Trigger final : public ICloudSaveTrigger {
 public:
  engine::Event<EMetaSavePriority>& OnSaveTriggered() override { return triggered; }
  engine::Event<EMetaSavePriority> triggered;
};

// Reports PlayerStatsModel as its type whatever JSON it holds; the Wallet differs by its $type
// text alone. GetJsonToken hands out the live token, so a test that edits it changes the next
// payload.
class Storage final : public IPlayerDataStorage {
 public:
  explicit Storage(std::string json) : token(std::make_shared<engine::Json>(engine::json::Parse(json))) {}
  ModelType DataType() const override { return ModelType::Of<PlayerStatsModel>(); }
  engine::Event<>& OnModelUpdated() override { return updated; }
  engine::Event<IPlayerDataStorage&>& OnSaveRequested() override { return requested; }
  engine::Event<IPlayerDataStorage&>& OnDataChanged() override { return changed; }
  ModelObject GetData() const override { return {}; }
  std::shared_ptr<const engine::Json> GetJsonToken() override { return token; }
  void SetData(const ModelObject&) override {}
  void SetDataSilent(const ModelObject&) override {}
  void NotifyModelUpdated() override {}
  std::shared_ptr<engine::Json> token;
  engine::Event<> updated;
  engine::Event<IPlayerDataStorage&> requested, changed;
};

class Storages final : public IPlayerDataStorageController {
 public:
  std::string SaveDirectoryPath() const override { return saveDir; }
  engine::rx::Observable<engine::rx::Unit> OnGameSaved() const override { return saved.AsObservable(); }
  void StartLoadingData() override {}
  void ReloadFromDiskAndNotify() override { ++reloads; }
  void DeleteAllData() override {}
  std::vector<std::shared_ptr<IPlayerDataStorage>> GetPlayerDataStorages() const override { return storages; }
  // Just records the text. The storages keep their own JSON, so after an apply the local play time
  // and model count are still the old ones. The throw comes first, so a failed apply leaves no
  // record.
  void ApplyCloudData(std::string_view jsonArray) override {
    if (failApply) throw std::runtime_error("bad model");
    applied.emplace_back(jsonArray);
  }
  void UpdateAndSaveStoragesData(const std::vector<ModelObject>&) override {}
  void UpdateAndSaveStoragesDataSilent(const std::vector<ModelObject>&) override {}
  void Save(IPlayerDataStorage&) override {}
  void Save(const std::vector<std::shared_ptr<IPlayerDataStorage>>&) override {}
  void RequestImmediateFlush() override {}

  std::string saveDir;
  std::vector<std::shared_ptr<IPlayerDataStorage>> storages;
  std::vector<std::string> applied;
  int reloads = 0;
  bool failApply = false;
  engine::rx::Subject<engine::rx::Unit> saved;
};

class Popup final : public ICloudSavePopupController {
 public:
  engine::Task<ECloudSaveChoice> ShowChoiceAsync() override {
    // Each showing gets a new completion source. A test has to wait until shown rises before it
    // sets the answer, or the result goes into the source that is replaced here.
    ++shown;
    answer = engine::TaskCompletionSource<ECloudSaveChoice>();
    return answer.Task();
  }
  engine::Task<> ShowPopupAndSyncSave(std::shared_ptr<const std::vector<std::uint8_t>>) override { co_return; }
  int shown = 0;
  engine::TaskCompletionSource<ECloudSaveChoice> answer;
};

class Restorer final : public IServerSessionRestorer {
 public:
  engine::Task<bool> TryRestoreServerSessionAsync(engine::CancellationToken) override {
    ++calls;
    co_return succeed;
  }
  int calls = 0;
  bool succeed = false;
};

class Refresh final : public IServerProfileGameRefresh {
 public:
  bool IsGameReady() const override { return true; }
  // The returned task stays open until Finish(), which lets a test look at the time between the
  // apply and the end of the refresh.
  engine::Task<> ApplyCloudSaveAndRefreshAsync() override {
    ++runs;
    pending.emplace_back();
    return pending.back().Task();
  }
  void Finish() {
    for (const auto& refresh : pending) refresh.TrySetResult();
  }
  int runs = 0;
  std::vector<engine::TaskCompletionSource<>> pending;
};

class Dispatcher final : public testing_support::NullAnalyticsDispatcher {
 public:
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    std::string line = name;
    for (const auto& p : parameters)
      line += " " + p.Key + "=" + p.Value.ToString(engine::CultureInfo::Invariant());
    events.push_back(line);
  }
  // The space after the name keeps an event with a longer name and the same beginning out of the
  // result.
  std::vector<std::string> Named(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& e : events)
      if (e.rfind(name + " ", 0) == 0 || e == name) found.push_back(e);
    return found;
  }
  std::vector<std::string> events;
};

class SyncControllerTest : public ::testing::Test {
 protected:
  SyncControllerTest() {
    ServerSession::Testing::Reset();
    storages->saveDir = folder.Path() + "/saves";
    storages->storages = {std::make_shared<Storage>(R"({"$type":"Wallet","Coins":5})"),
                          std::make_shared<Storage>(stats)};
    config->CloudSavePopupEnabled = true;
  }
  ~SyncControllerTest() override {
    Finish();
    ServerSession::Testing::Reset();
  }
  // Lets every flow of the controller end, then disposes it.
  void Finish() {
    // May be called twice: a test can finish early, and the destructor's call then finds no
    // controller. Refreshes and an open choice are answered first, so no flow is left waiting for
    // a test double; 12 virtual seconds then let the remaining waits run out before the fixture
    // lets go of the controller.
    if (!controller) return;
    refresh->Finish();
    popup->answer.TrySetResult(ECloudSaveChoice::KeepLocal);
    controller->Dispose();
    h.RunFor(12);
    controller.reset();
  }

  // Initialize() can start the first load, so routes, session and stored marks that this load
  // should see have to be set before the call, and the first-load question is configured ahead of
  // it. The controller gets its own MetaProfileLocalState; the fixture's state object sees its
  // writes because both work on the same persisted values.
  MetaProfileSyncController& Make(bool askOnFirstLoad = false) {
    using namespace engine::di;
    controller = std::make_shared<MetaProfileSyncController>(
        storages, List<ICloudSaveTrigger>{trigger}, Lazy<IAppLifecycleEvents>([this] {
          return std::static_pointer_cast<IAppLifecycleEvents>(lifecycle);
        }),
        config, Lazy<Optional<ICloudSavePopupController>>([this] {
          return Optional<ICloudSavePopupController>(popup);
        }),
        std::make_shared<MetaProfileLocalState>(),
        std::make_shared<MetaProfileAnalytics>(Lazy<Optional<IAnalyticsEventDispatcher>>(
            [this] { return Optional<IAnalyticsEventDispatcher>(dispatcher); })),
        List<IServerSessionRestorer>{restorer}, fakeHttp, std::make_shared<StopwatchMonotonicClock>(),
        Lazy<Optional<IServerProfileGameRefresh>>(
            [this] { return Optional<IServerProfileGameRefresh>(refresh); }));
    controller->ConfigureFirstLoadAsk(askOnFirstLoad);
    controller->Initialize();
    return *controller;
  }
  std::size_t Loads() const { return http.Count(Method::Get, kStateUrl); }
  std::size_t Saves() const { return http.Count(Method::Post, kStateUrl); }
  // Seconds of play from now; the virtual clock steps in tenths.
  void Run(double seconds) { h.RunFor(seconds); }

  testing_support::Harness h{0.1};
  engine::TestDataFolder folder;
  engine::LogCapture log;
  std::shared_ptr<sdk::http::FakeHttpClient> fakeHttp = std::make_shared<sdk::http::FakeHttpClient>();
  // Bound to the object created one line above, so these two members have to stay in this order.
  sdk::http::FakeHttpClient& http = *fakeHttp;
  // The local play time of 100 seconds is what the shrink guard and payload tests count on.
  std::string stats = StatsModel(100, 1);
  std::shared_ptr<Storages> storages = std::make_shared<Storages>();
  std::shared_ptr<Trigger> trigger = std::make_shared<Trigger>();
  std::shared_ptr<Lifecycle> lifecycle = std::make_shared<Lifecycle>();
  std::shared_ptr<GameConfigSO> config = std::make_shared<GameConfigSO>();
  std::shared_ptr<Popup> popup = std::make_shared<Popup>();
  std::shared_ptr<Restorer> restorer = std::make_shared<Restorer>();
  std::shared_ptr<Refresh> refresh = std::make_shared<Refresh>();
  std::shared_ptr<Dispatcher> dispatcher = std::make_shared<Dispatcher>();
  MetaProfileLocalState state;
  std::shared_ptr<MetaProfileSyncController> controller;
};

// ---------------------------------------------------------------------------------------------------
// Load side

TEST_F(SyncControllerTest, WithoutASessionTheGateResolvesLocalAtOnceAndLeavingTheAppSendsNothing) {
  Make();
  engine::Task<> gate = controller->WaitForProfileResolvedAsync();
  EXPECT_TRUE(gate.IsCompleted());
  EXPECT_TRUE(
      log.Contains("[MetaProfileSyncController] no server session — "
                   "resolving profile gate as local."));
  // Going to the background counts as a save trigger; the log line shows that it was heard and
  // dropped, not missed.
  lifecycle->pause.Raise(true);
  EXPECT_TRUE(log.Contains("[MetaProfileSyncController] save trigger ignored — no server session."));
  EXPECT_EQ(http.Count(), 0u);
}

TEST_F(SyncControllerTest, NotFoundSeedsTheServerMarksDirtyAndPostsTheLocalProfileAfterTheDebounce) {
  http.On(Method::Get, kStateUrl, FakeAnswer::Status(200, R"({"found":false})"));
  http.On(Method::Post, kStateUrl, FakeAnswer::Status(200, R"({"savedAt":"t1"})"));
  SignIn("A");
  Make();
  h.RunFrames(2);
  EXPECT_TRUE(controller->WaitForProfileResolvedAsync().IsCompleted());
  EXPECT_TRUE(
      log.Contains("[MetaProfileSyncController] server has no profile "
                   "— local is the seed."));
  EXPECT_TRUE(state.IsDirtyFor("A"));
  // The debounce is about 2.5 seconds: at 2.3 nothing has been sent, at 2.7 the upload is out.
  Run(2.3);
  EXPECT_EQ(Saves(), 0u);
  Run(0.4);
  ASSERT_EQ(Saves(), 1u);
  EXPECT_EQ(http.Requests().back().body, R"({"models":[{"$type":"Wallet","Coins":5},)" +
                                             engine::json::Write(engine::json::Parse(stats)) + "]}");
  h.RunFrames(2);
  EXPECT_FALSE(state.IsDirtyFor("A"));
  EXPECT_EQ(state.LastAckSavedAt(), "t1");
  EXPECT_EQ(state.SyncStamp(), StampOf(stats));
}

TEST_F(SyncControllerTest, DirtyLocalDataStaysOverAnUnchangedServerAndAChangedServerWinsWithACopy) {
  const std::string server = StatsModel(50, 7);
  http.On(Method::Get, kStateUrl, FakeAnswer::Status(200, Found("[" + server + "]")));
  http.On(Method::Post, kStateUrl, FakeAnswer::Status(200, "{}"));
  engine::fs::CreateDirectory(storages->saveDir);
  engine::fs::WriteAllText(storages->saveDir + "/Wallet.json", "{}");
  {
    // Unchanged since the last sync: the local progress is uploaded at once.
    state.MarkSynced("A", StampOf(server));
    // The sync mark holds the server's own stamp, so the server counts as unchanged and dirty
    // local data may stay. MarkDirty comes after the sign-in because it marks the session's
    // account.
    SignIn("A");
    state.MarkDirty(true);
    Make();
    h.RunFrames(2);
    EXPECT_TRUE(
        log.Contains("[MetaProfileSyncController] local kept — server profile "
                     "not applied until first successful save."));
    EXPECT_EQ(dispatcher->Named("MetaProfileLocalKept"),
              std::vector<std::string>{"MetaProfileLocalKept Reason=dirty_local"});
    // Two frames are far less than the 2.5 second debounce, so this upload did not wait for it.
    EXPECT_EQ(Saves(), 1u);
    EXPECT_TRUE(storages->applied.empty());
    Finish();
  }
  // Another device saved since: the server wins, after the save folder was
  // copied aside (three copies kept).
  for (int run = 0; run < 4; ++run) {
    // The mark goes back to 1:1 on every pass, because the pass before applied the server profile
    // and synced to its stamp. Without this the server would count as unchanged from the second
    // pass on.
    ServerSession::Testing::Reset();
    state.MarkSynced("A", std::string("1:1"));
    SignIn("A");
    state.MarkDirty(true);
    Make();
    h.RunFrames(2);
    Finish();
  }
  EXPECT_EQ(dispatcher->Named("MetaProfileLocalOverridden").size(), 4u);
  EXPECT_EQ(storages->applied.size(), 4u);
  const auto copies = engine::fs::GetDirectories(storages->saveDir + "_before_server");
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_TRUE(engine::fs::FileExists(copies.back() + "/Wallet.json"));
  EXPECT_TRUE(
      log.ContainsPart("server profile changed since last sync — "
                       "server wins. Local saves copied to '" +
                       copies.back() + "'."))
      << log.Dump();
}

TEST_F(SyncControllerTest, ASlowFirstLoadResolvesTheGateLocalAndItsLateResultIsAppliedAndRefreshed) {
  const std::string server = StatsModel(500, 9);
  // The answer comes at 12 seconds, after the gate's 10 second limit: at 9.9 the gate is shut, at
  // 10.1 it is open, and at 12.6 the late profile has been applied. As the gate was already
  // released with local data, the storages are reloaded and a refresh runs.
  http.On(Method::Get, kStateUrl, FakeAnswer::Status(200, Found("[" + server + "]")).After(12));
  SignIn("A");
  Make();
  engine::Task<> gate = controller->WaitForProfileResolvedAsync();
  Run(9.9);
  EXPECT_FALSE(gate.IsCompleted());
  Run(0.2);
  EXPECT_TRUE(gate.IsCompleted());
  EXPECT_TRUE(
      log.Contains("[MetaProfileSyncController] first profile load timed out "
                   "after 10s — proceeding local, load keeps retrying."));
  Run(2.5);
  EXPECT_EQ(storages->applied,
            std::vector<std::string>{"[" + engine::json::Write(engine::json::Parse(server)) + "]"});
  EXPECT_EQ(storages->reloads, 1);
  EXPECT_EQ(popup->shown, 0) << "a late result never asks";
  EXPECT_EQ(refresh->runs, 1);
  EXPECT_EQ(state.SyncStamp(), StampOf(server));
}

TEST_F(SyncControllerTest, TheFirstLoadAsksAndTheGateWaitsForTheAnswerWithoutALimit) {
  const std::string server = StatsModel(500, 9);
  http.On(Method::Get, kStateUrl, FakeAnswer::Status(200, Found("[" + server + "]")));
  http.On(Method::Post, kStateUrl, FakeAnswer::Status(200, "{}"));
  SignIn("A");
  Make(true);
  engine::Task<> gate = controller->WaitForProfileResolvedAsync();
  h.RunFrames(2);
  ASSERT_EQ(popup->shown, 1);
  // Three times the 10 second limit passes, so once the question is shown the gate waits for the
  // answer and not for the clock.
  Run(30);
  EXPECT_FALSE(gate.IsCompleted());
  popup->answer.TrySetResult(ECloudSaveChoice::KeepLocal);
  h.RunFrames(2);
  EXPECT_TRUE(gate.IsCompleted());
  EXPECT_TRUE(storages->applied.empty());
  EXPECT_EQ(dispatcher->Named("MetaProfileLocalKept"),
            std::vector<std::string>{"MetaProfileLocalKept Reason=popup_choice"});
  EXPECT_EQ(Saves(), 1u) << "the kept profile is uploaded at once";
}

TEST_F(SyncControllerTest, AnAccountChangeDuringTheChoiceDropsTheAnswerAndTheNewAccountLoads) {
  http.On(Method::Get, kStateUrl, FakeAnswer::Status(200, Found("[" + StatsModel(500, 9) + "]")));
  SignIn("A");
  Make(true);
  engine::Task<> gate = controller->WaitForProfileResolvedAsync();
  h.RunFrames(2);
  // The wait is announced before the sign-in, so that it is in place when the account change
  // arrives.
  controller->BeginAwaitingPostAuthProfileReload();
  engine::Task<> postAuth = controller->WaitForPostAuthProfileReloadAsync();
  SignIn("B");
  // Answers the question that was asked for A. Pulling now would put A's profile into B's session,
  // so the answer is dropped and B is loaded afresh: two loads, one apply.
  popup->answer.TrySetResult(ECloudSaveChoice::PullServer);
  h.RunFrames(2);
  EXPECT_TRUE(
      log.Contains("[MetaProfileSyncController] session changed while "
                   "choosing profile — choice dropped."));
  EXPECT_TRUE(gate.IsCompleted());
  EXPECT_TRUE(postAuth.IsCompleted());
  EXPECT_EQ(Loads(), 2u);
  EXPECT_EQ(popup->shown, 1) << "only the first result of the run asks";
  EXPECT_EQ(storages->applied.size(), 1u) << "B's result is applied";
}

TEST_F(SyncControllerTest, ThePostAuthWaitEndsAtOnceAfterTheApplyOrAfterFifteenSeconds) {
  http.On(Method::Get, kStateUrl, FakeAnswer::Status(200, Found("[" + StatsModel(500, 9) + "]")));
  SignIn("A");
  Make();
  h.RunFrames(2);
  refresh->Finish();
  h.RunFrames(1);
  // The same account, known already.
  controller->BeginAwaitingPostAuthProfileReload();
  engine::Task<> same = controller->WaitForPostAuthProfileReloadAsync();
  SignIn("A");
  EXPECT_TRUE(same.IsCompleted());
  // A new account: the wait ends when the game refresh after the apply ends.
  controller->BeginAwaitingPostAuthProfileReload();
  engine::Task<> next = controller->WaitForPostAuthProfileReloadAsync();
  SignIn("B");
  h.RunFrames(2);
  EXPECT_FALSE(next.IsCompleted());
  ASSERT_EQ(refresh->runs, 2);
  refresh->Finish();
  h.RunFrames(2);
  EXPECT_TRUE(next.IsCompleted());
  // No answer: 15 s.
  http.ClearRoutes();
  // With no answer to the load, the time limit is what ends the wait: still open at 14.8 seconds,
  // over at 15.2.
  http.On(Method::Get, kStateUrl, FakeAnswer::NoAnswer());
  controller->BeginAwaitingPostAuthProfileReload();
  engine::Task<> slow = controller->WaitForPostAuthProfileReloadAsync();
  SignIn("C");
  Run(14.8);
  EXPECT_FALSE(slow.IsCompleted());
  Run(0.4);
  EXPECT_TRUE(slow.IsCompleted());
  EXPECT_TRUE(controller->WaitForPostAuthProfileReloadAsync().IsCompleted()) << "nothing awaited";
}

TEST_F(SyncControllerTest, FailedLoadsBackOffAndUnauthorizedOnesTryTheRestorers) {
  http.On(Method::Get, kStateUrl, FakeAnswer::Status(500, "oops"));
  SignIn("A");
  Make();
  // Samples the number of loads once per step and notes when it rises. Waits of 2, 4, 8, 16, 30
  // and 30 seconds add up to 90, so the 200 second bound is there to end the loop if loads stop
  // coming.
  std::vector<double> at;
  double clock = 0;
  h.RunFrames(1);
  at.push_back(clock);
  std::size_t seen = Loads();
  while (at.size() < 7 && clock < 200) {
    Run(0.1);
    clock += 0.1;
    if (Loads() != seen) {
      seen = Loads();
      at.push_back(clock);
    }
  }
  ASSERT_EQ(at.size(), 7u);
  const double expected[] = {2, 4, 8, 16, 30, 30};
  // The wait doubles from 2 up to a cap: after 16 comes 30, not 32. The tolerance of 0.25 covers
  // the clock's steps of 0.1.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(at[i + 1] - at[i], expected[i], 0.25) << "wait " << i;
  // Seven loads have failed by now, but three are reported, attempts 0 to 2.
  EXPECT_EQ(dispatcher->Named("MetaProfileLoadFailed"),
            (std::vector<std::string>{"MetaProfileLoadFailed Code=500 Attempt=0",
                                      "MetaProfileLoadFailed Code=500 Attempt=1",
                                      "MetaProfileLoadFailed Code=500 Attempt=2"}));

  http.ClearRoutes();
  // A 401 first, then a normal answer. The restorer returns false, yet the load is tried again. As
  // that happens within 2.5 seconds, the new account starts its own back-off instead of taking
  // over A's 30 second wait.
  http.On(Method::Get, kStateUrl,
          {FakeAnswer::Status(401, "expired"), FakeAnswer::Status(200, R"({"found":false})")});
  SignIn("B");
  Run(2.5);
  EXPECT_EQ(restorer->calls, 1);
  EXPECT_TRUE(
      log.Contains("[MetaProfileSyncController] server has no profile "
                   "— local is the seed."));
}

TEST_F(SyncControllerTest, AProfileThatFailsToApplyBlocksSavesWithOneError) {
  storages->failApply = true;
  http.On(Method::Get, kStateUrl, FakeAnswer::Status(200, Found("[" + StatsModel(500, 9) + "]")));
  SignIn("A");
  Make();
  engine::Task<> gate = controller->WaitForProfileResolvedAsync();
  h.RunFrames(2);
  // A failed apply still opens the gate; otherwise its waiters would be stuck.
  EXPECT_TRUE(gate.IsCompleted());
  EXPECT_EQ(dispatcher->Named("MetaProfileApplyFailed"),
            std::vector<std::string>{"MetaProfileApplyFailed Reason=bad model"});
  // Immediate triggers skip the debounce and 15 seconds outlast the spacing between uploads, so no
  // delay can explain the missing requests. Three triggers meet the block, yet one error line is
  // expected.
  for (int i = 0; i < 3; ++i) trigger->triggered.Raise(EMetaSavePriority::Immediate);
  Run(15);
  EXPECT_EQ(Saves(), 0u);
  int errors = 0;
  for (const auto& line : log.Lines(engine::LogType::Error))
    if (line.find("saves disabled until page reload") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1);
}

TEST_F(SyncControllerTest, AnEmptyModelListIsNeverImported) {
  http.On(Method::Get, kStateUrl, FakeAnswer::Status(200, R"({"found":true,"data":{"models":[]}})"));
  SignIn("A");
  Make();
  h.RunFrames(2);
  // "[]" imports nothing: the storages reload their own files and the account
  // counts as reconciled.
  EXPECT_EQ(storages->applied, std::vector<std::string>{"[]"});
  EXPECT_EQ(storages->reloads, 1);
}

// ---------------------------------------------------------------------------------------------------
// Save side

class SavingTest : public SyncControllerTest {
 protected:
  // A reconciled account A whose server holds nothing.
  void Reconciled() {
    // Ends with the seed upload done and more than 10 seconds gone since it started, so upload
    // spacing cannot delay a test's first save. The requests are cleared last, which makes Saves()
    // start at 0.
    http.On(Method::Get, kStateUrl, FakeAnswer::Status(200, R"({"found":false})"));
    http.On(Method::Post, kStateUrl, FakeAnswer::Status(200, R"({"savedAt":"t"})"));
    SignIn("A");
    Make();
    Run(3);  // the seed upload
    Run(10);
    http.ClearRequests();
  }
};

TEST_F(SavingTest, NormalTriggersAreDebouncedCoalescedAndSpacedTenSecondsFromTheLastStart) {
  Reconciled();
  // Triggers fall at 0, 0.3, 0.6, 0.9 and 1.2 seconds, and the check comes at 2.8. The upload is
  // out by then, so the 2.5 seconds run from the first trigger; counted from the last they would
  // end at 3.7. The other four are logged as coalesced.
  for (int i = 0; i < 5; ++i) {
    trigger->triggered.Raise(EMetaSavePriority::Normal);
    Run(0.3);
  }
  Run(1.3);
  EXPECT_EQ(Saves(), 1u);
  EXPECT_TRUE(
      log.Contains("[MetaProfileSyncController] coalesced 4 save "
                   "trigger(s) before Debounced"));
  Run(2.7);
  // 3 s after that start: the next upload waits for 10 s from it.
  trigger->triggered.Raise(EMetaSavePriority::Normal);
  // The clock stands at 5.5 and the first upload started at about 2.5. The debounce alone would
  // end at 8.0, but the spacing holds the upload until 12.5: at 12.3 there is one, at 12.7 there
  // are two.
  Run(6.8);
  EXPECT_EQ(Saves(), 1u);
  Run(0.4);
  EXPECT_EQ(Saves(), 2u);
}

TEST_F(SavingTest, ADeviceClockSetBackADayDoesNotHoldTheNextUpload) {
  Reconciled();
  // Wall time jumps back one day. Spacing measured by it would place the last upload in the future
  // and hold the next one for about that long; with the monotonic clock it comes after the usual
  // debounce.
  h.JumpWallClock(-86400);
  trigger->triggered.Raise(EMetaSavePriority::Normal);
  Run(2.7);
  EXPECT_EQ(Saves(), 1u);
}

TEST_F(SavingTest, AnImmediateTriggerCancelsTheWaitAndATriggerDuringAnUploadFollowsUp) {
  Reconciled();
  http.ClearRoutes();
  // The one second answer leaves time to trigger during the upload. The Immediate trigger at 1
  // second starts it inside Raise(), before another frame runs, and the Normal one lands while it
  // is under way. The answer at 2 must therefore not clear the dirty mark. The follow-up is due at
  // 11, ten seconds after the first start, and is checked at 12.2.
  http.On(Method::Post, kStateUrl, FakeAnswer::Status(200, "{}").After(1));
  trigger->triggered.Raise(EMetaSavePriority::Normal);
  Run(1);
  trigger->triggered.Raise(EMetaSavePriority::Immediate);
  EXPECT_EQ(Saves(), 1u);
  trigger->triggered.Raise(EMetaSavePriority::Normal);  // during the upload
  Run(1.2);
  EXPECT_TRUE(state.IsDirtyFor("A")) << "the answered upload did not carry the later change";
  Run(10);
  EXPECT_EQ(Saves(), 2u);
  Run(2);
  EXPECT_FALSE(state.IsDirtyFor("A"));
}

TEST_F(SavingTest, TheShrinkGuardBlocksOlderLookingProfilesAndReportsOnce) {
  struct Case {
    std::int32_t serverModels;
    std::int64_t serverPlay;
    std::int32_t localModels;
    std::int64_t localPlay;
    bool blocked;
  };
  // Fewer than half of the server's models is suspicious: 5 of 10 passes, 4 does not. Play time
  // has no such margin: 3599 against 3600 is blocked, an equal value passes.
  for (const Case c : {Case{10, 0, 5, 0, false}, Case{10, 0, 4, 0, true}, Case{0, 3600, 1, 3599, true},
                       Case{0, 3600, 1, 3600, false}}) {
    EXPECT_EQ(MetaProfileShrinkGuard::IsSuspicious(c.serverModels, c.serverPlay, c.localModels, c.localPlay),
              c.blocked)
        << c.serverModels << " " << c.localModels << " " << c.serverPlay << " " << c.localPlay;
  }
  // The server holds 3600 s of play; the local profile 100 s.
  http.On(Method::Get, kStateUrl, FakeAnswer::Status(200, Found("[" + StatsModel(3600, 9) + "]")));
  SignIn("A");
  Make();
  h.RunFrames(2);
  // The storage double did not take over the applied profile, so the local side still has 2 models
  // and 100 seconds. Two models against one would pass; the play time is what blocks. Two triggers
  // 11 seconds apart give one event.
  trigger->triggered.Raise(EMetaSavePriority::Immediate);
  Run(11);
  trigger->triggered.Raise(EMetaSavePriority::Immediate);
  Run(1);
  EXPECT_EQ(Saves(), 0u);
  EXPECT_EQ(dispatcher->Named("MetaProfileSaveBlockedShrunk"),
            std::vector<std::string>{"MetaProfileSaveBlockedShrunk ServerModels=1 LocalModels=2"});
}

TEST_F(SavingTest, TheSizeLimitIsEightMillionBytes) {
  Reconciled();
  std::int32_t count = 0;
  std::optional<std::string> stamp;
  std::int64_t play = 0;
  const std::size_t base = controller->BuildProfilePayload(count, stamp, play).size();
  const std::string filler = R"({"$type":"Big","Text":""})";
  auto big = std::make_shared<Storage>(filler);
  storages->storages.push_back(big);
  // The size with an empty Text already includes the new entry and its comma, so the filler can be
  // 8000000 minus this. Each x takes one byte in the JSON, which puts the payload exactly on the
  // limit.
  const std::size_t overhead = controller->BuildProfilePayload(count, stamp, play).size();
  (*big->token)["Text"] = std::string(8000000 - overhead, 'x');
  ASSERT_EQ(controller->BuildProfilePayload(count, stamp, play).size(), 8000000u);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(play, 100);
  EXPECT_GT(overhead, base);
  trigger->triggered.Raise(EMetaSavePriority::Immediate);
  Run(11);
  EXPECT_EQ(Saves(), 1u);
  (*big->token)["Text"] = std::string(8000000 - overhead + 1, 'x');
  // One byte over, 8000001, is refused before a request is made. The second trigger is refused as
  // well but adds no second event.
  trigger->triggered.Raise(EMetaSavePriority::Immediate);
  Run(11);
  trigger->triggered.Raise(EMetaSavePriority::Immediate);
  Run(11);
  EXPECT_EQ(Saves(), 1u);
  EXPECT_EQ(dispatcher->Named("MetaProfileSaveFailed"),
            std::vector<std::string>{"MetaProfileSaveFailed Code=too_large Attempt=0"});
}

TEST_F(SavingTest, FailedUploadsRetryAfterOneAndTwoSecondsAndARejectionEndsAtOnce) {
  Reconciled();
  http.ClearRoutes();
  http.On(Method::Post, kStateUrl, FakeAnswer::Status(500, "oops"));
  trigger->triggered.Raise(EMetaSavePriority::Immediate);
  EXPECT_EQ(Saves(), 1u);
  // Attempts start at 0, 1 and 3 seconds. The checks at 0.9 and 1.1 bracket the first retry, those
  // at 2.9 and 3.2 the second. Nothing more is sent in the next 10 seconds, and one event reports
  // the last attempt, which is 2 when counted from zero.
  Run(0.9);
  EXPECT_EQ(Saves(), 1u);
  Run(0.2);
  EXPECT_EQ(Saves(), 2u);
  Run(1.8);
  EXPECT_EQ(Saves(), 2u);
  Run(0.3);
  EXPECT_EQ(Saves(), 3u);
  Run(10);
  EXPECT_EQ(Saves(), 3u);
  EXPECT_EQ(dispatcher->Named("MetaProfileSaveFailed"),
            std::vector<std::string>{"MetaProfileSaveFailed Code=500 Attempt=2"});

  http.ClearRoutes();
  http.On(Method::Post, kStateUrl, FakeAnswer::Status(413, "too big"));
  dispatcher->events.clear();
  trigger->triggered.Raise(EMetaSavePriority::Immediate);
  Run(10);
  // Three requests from before plus one, as the list was not cleared. Ten seconds would have been
  // enough for retries after 1 and 2 seconds, so a 413 is final.
  EXPECT_EQ(Saves(), 4u);
  EXPECT_EQ(dispatcher->Named("MetaProfileSaveFailed"),
            std::vector<std::string>{"MetaProfileSaveFailed Code=413 Attempt=0"});
  EXPECT_TRUE(log.ContainsPart("[MetaProfileSyncController] save rejected code=413"));
}

}  // namespace meta_profile_sync_controller_tests
