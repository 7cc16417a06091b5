/*
 * Runs the remote config source against fake cloud services, local test servers and a temporary
 * data folder. A test prepares settings, baked tables, cache files and scripted answers, then
 * calls Activate to start from local data or Fetch to run one pass, and checks the recorded
 * events, the files and what GetRawConfig and GetData answer. The common thread is the order of
 * fallbacks: a freshly fetched value, then the cached file, then the baked table, with one
 * OnFetchDone for each pass. Calling Make again stands for the next start of the app, as the files
 * stay while the source is new.
 */
#include "config/CloudRemoteConfigs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "board/BuildingsBinaryCodec.h"
#include "board/BuildingsData.h"
#include "config/BakedConfigPayloadCodec.h"
#include "config/BinaryConfigSnapshotStore.h"
#include "config/RemoteConfigKey.h"
#include "config/RemoteConfigsSettings.h"
#include "config/MiscInfoData.h"
#include "config/tests/ConfigTestSupport.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"
#include "platform/CloudSdkInitializer.h"
#include "sdk/cloud/CloudApp.h"
#include "sdk/cloud/RemoteConfig.h"
#include "sdk/cloud/Storage.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/LocalHttpClient.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/foundation/StartupHeartbeat.h"
#include "tests/support/FakeJsonServer.h"
#include "tests/support/FakeRemoteConfigServer.h"
#include "tests/support/Harness.h"

namespace cloud_remote_configs_tests {

using config_test::kBadge;
using sdk::Scripted;
using sdk::cloud::DependencyStatus;
using sdk::cloud::RemoteConfigException;
using sdk::cloud::StorageException;
using Buildings = std::vector<BuildingsData>;
using MiscRows = std::vector<MiscInfoData>;

// The same key names the value in the cloud and the cache file on the device. The suffix, an
// underscore and a hash, is used for the payload files of storage configs.
std::string Key(ERemoteConfigs config, std::string_view suffix = {}) {
  return RemoteConfigKey::Build(kBadge, config, suffix);
}

std::string LocalPath(std::string_view fileName) {
  return engine::fs::Combine(engine::Application::PersistentDataPath(), fileName);
}

// The remote value of a storage config is not the table but this small JSON, which says where the
// payload lies and which hash it has. The texts are pasted in without escaping, so a backslash in
// a hash must already be escaped for JSON.
std::string Wrapper(std::string_view url, std::string_view hash) {
  return R"({"Url":")" + std::string(url) + R"(","Hash":")" + std::string(hash) + R"("})";
}

std::string UrlOf(std::string_view objectPath) {
  return "gs://fake-bucket/" + std::string(objectPath);
}

// A breadcrumb of the boot, as the black box logs it.
bool Recorded(const engine::LogCapture& log, std::string_view stage) {
  // The space after the stage keeps a name from matching a longer one: without it
  // config_local_activate would also be found in config_local_activate_failed.
  return log.ContainsPart("[BlackBox] " + std::string(stage) + " ");
}

// A source over fake cloud services on a running player; each test starts on a fresh device.
class CloudRemoteConfigsTest : public ::testing::Test {
 protected:
  // The black box and the heartbeat keep state outside the fixture, so they are reset before the
  // boot; otherwise records of an earlier test could show up in this one.
  CloudRemoteConfigsTest() {
    StartupBlackBox::Testing::Reset();
    StartupHeartbeat::Testing::Reset();
    h.Boot();
    Make();
  }
  ~CloudRemoteConfigsTest() override {
    // The source goes first, while the harness and the fakes it uses are still there.
    configs_.reset();
    StartupHeartbeat::Testing::Reset();
    // The crumbs go to this test's data folder, which goes with the harness: the next test starts clean.
    StartupBlackBox::WaitUntilStored();
    StartupBlackBox::Testing::Reset();
  }

  // A new source, as at the next start of the app.
  void Make(std::shared_ptr<sdk::cloud::IRemoteConfig> remote = nullptr, RemoteConfigLimits limits = {}) {
    // The old source is replaced before the lists are cleared, so they hold reports of the new one
    // alone. Cache files and the fakes are left as they are, which lets a test carry them over to
    // the next start.
    configs_ =
        std::make_unique<CloudRemoteConfigs>(encryption_, std::make_shared<CloudSdkInitializer>(cloudApp_),
                                             snapshots_, remote ? remote : remote_, storage_, limits);
    events_.clear();
    durations_.clear();
    progress_.clear();
    bakedNotices_ = 0;
    configs_->OnFetchStarted().Subscribe([this] { events_.push_back("started"); });
    configs_->OnFetchDone().Subscribe([this](bool ok, std::int32_t ms) {
      events_.push_back(ok ? "done true" : "done false");
      durations_.push_back(ms);
    });
    configs_->OnBakedFallbackUsed().Subscribe([this] {
      // The fallback may be noticed on a worker thread, but handlers are promised the main thread.
      EXPECT_TRUE(engine::MainThread::IsMainThread());
      ++bakedNotices_;
    });
    // Progress is kept as text such as Quests 0 1: the config, the downloads done and the total.
    configs_->OnStorageConfigFilesProgress().Subscribe([this](ERemoteConfigs config, int done, int total) {
      progress_.push_back(engine::Enum::ToString(config) + " " + std::to_string(done) + " " +
                          std::to_string(total));
    });
  }

  bool Activate(const std::shared_ptr<RemoteConfigsSettings>& settings) {
    // Activation works in the background, so frames have to be pumped until its task ends. The
    // limit is 10 seconds of real time, not of the harness's clock.
    auto task = configs_->TryActivateFromLocal(settings, std::string(kBadge));
    EXPECT_TRUE(h.PumpRealTime([&] { return task.IsCompleted(); }, 10.0));
    h.RunFrames(2);  // notices posted from the worker
    return task.Result();
  }

  // One pass to its report, then more frames, so that a second report would show.
  void Fetch(const std::shared_ptr<RemoteConfigsSettings>& settings) {
    // The reports are counted instead of awaiting the first, because a test may fetch several
    // times with one source and durations_ keeps growing.
    const auto before = Dones();
    configs_->FetchRemoteConfigs(settings, std::string(kBadge));
    EXPECT_TRUE(h.PumpRealTime([&] { return Dones() > before; }, 15.0)) << "no OnFetchDone";
    h.RunFrames(10);
  }

  // One duration is stored for each OnFetchDone, so the size of the list is the number of finished
  // passes.
  std::size_t Dones() const { return durations_.size(); }
  std::string Decrypted(std::string_view fileName) {
    return encryption_->Decrypt(engine::fs::ReadAllText(LocalPath(fileName)));
  }
  static void Bake(RemoteConfigsSettings& settings, ERemoteConfigs config, std::string_view text) {
    // Adds a table as if it had been shipped inside the build, the last source to be asked.
    settings._bakedFallbacks.push_back({config, ConfigAsset::FromText("baked", text)});
  }

  // Declared before the harness, so the folder exists when the harness starts and is destroyed
  // after it.
  engine::TestDataFolder data_;
  testing_support::Harness h;
  std::shared_ptr<IEncryption> encryption_ = config_test::MakeEncryption();
  std::shared_ptr<sdk::cloud::FakeCloudApp> cloudApp_ = std::make_shared<sdk::cloud::FakeCloudApp>();
  std::shared_ptr<sdk::cloud::FakeRemoteConfig> remote_ = std::make_shared<sdk::cloud::FakeRemoteConfig>();
  std::shared_ptr<sdk::cloud::FakeStorage> storage_ = std::make_shared<sdk::cloud::FakeStorage>();
  // Only buildings have a codec here, so they are the one table in these tests that can get a
  // binary snapshot.
  std::shared_ptr<BinaryConfigSnapshotStore> snapshots_ = std::make_shared<BinaryConfigSnapshotStore>(
      std::vector<std::shared_ptr<IBinaryConfigCodec>>{std::make_shared<BuildingsBinaryCodec>()});
  std::unique_ptr<CloudRemoteConfigs> configs_;
  std::vector<std::string> events_;
  std::vector<std::int32_t> durations_;
  std::vector<std::string> progress_;
  int bakedNotices_ = 0;
};

TEST_F(CloudRemoteConfigsTest, OfflineFirstStartAnswersFromTheShippedTablesWithOneFetchDone) {
  // Provides the tables of the real build, so this test also covers the shipped settings and not
  // just made-up ones.
  config_test::ShippedData shipped;
  engine::LogCapture log;
  EXPECT_TRUE(Activate(RemoteConfigsSettings::LoadBuild()));
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "done true"}));
  // Activation reports the same pair of events as a fetch, so listeners need no second path. Its
  // duration is 0 because nothing was fetched.
  EXPECT_EQ(durations_, std::vector<std::int32_t>{0});
  EXPECT_GT(bakedNotices_, 0);
  // Nothing is asked of the cloud.
  EXPECT_EQ(cloudApp_->recorder.Size() + remote_->recorder.Size() + storage_->recorder.Size(), 0u);
  EXPECT_TRUE(Recorded(log, "config_local_activate"));
  EXPECT_TRUE(Recorded(log, "config_done_ok"));

  const auto misc = configs_->GetData<MiscRows>(ERemoteConfigs::Misc);
  ASSERT_TRUE(misc);
  EXPECT_EQ(misc->size(), 34u);
  // The same pointer comes back, not merely equal rows.
  EXPECT_EQ(configs_->GetData<MiscRows>(ERemoteConfigs::Misc), misc) << "the parse cache answers";
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST_F(CloudRemoteConfigsTest, OfflineFirstStartWithAnUncoveredTableFailsOnceAfterTheFetchStep) {
  auto settings = config_test::MakeSettings({ERemoteConfigs::Misc, ERemoteConfigs::Fight});
  // Fight is covered and Misc is not. One table without any source is enough to refuse the local
  // start.
  Bake(*settings, ERemoteConfigs::Fight, "[]");
  engine::LogCapture log;
  EXPECT_FALSE(Activate(settings));
  EXPECT_TRUE(Recorded(log, "config_local_activate_failed"));
  // A refused activation reports nothing, since the caller goes on to a fetch, which makes the one
  // report.
  EXPECT_TRUE(events_.empty());

  // The local service with no source configured: the fetch fails at once, as offline.
  Make(std::make_shared<sdk::cloud::LocalRemoteConfig>(sdk::SdkSettings::FromJson(nlohmann::json::object())));
  Fetch(settings);
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "done false"}));
  EXPECT_EQ(durations_, std::vector<std::int32_t>{0});
  EXPECT_TRUE(Recorded(log, "config_step_faulted_fetch"));
  EXPECT_TRUE(Recorded(log, "config_done_failed"));
}

// Follows values from the cloud into encrypted files and then into a second start that does not
// touch the cloud.
TEST_F(CloudRemoteConfigsTest, FetchWritesEncryptedCachesAndTheNextStartActivatesFromThemWithoutFetching) {
  auto settings = config_test::MakeSettings({ERemoteConfigs::Misc, ERemoteConfigs::Buildings});
  const std::string misc = R"([{"Name":"TurnCooldownTime","Value":90}])";
  const std::string buildings = R"([{"ID":"kiosk","CostRUB":250},{"ID":"garage","CostRUB":900}])";
  remote_->SetValue(Key(ERemoteConfigs::Misc), misc);
  remote_->SetValue(Key(ERemoteConfigs::Buildings), buildings);
  // A snapshot another badge left behind.
  engine::fs::WriteAllText(LocalPath("v1_2_2_buildings.List_BuildingsData.bin"), "old");

  engine::LogCapture log;
  Fetch(settings);
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "done true"}));
  EXPECT_EQ(remote_->recorder.Calls("FetchAsync").at(0).args["cacheExpirationMs"], 0) << "always afresh";
  // The defaults are what the device has: nothing yet.
  EXPECT_EQ(remote_->Defaults(), (sdk::cloud::RemoteValues{{Key(ERemoteConfigs::Misc), ""},
                                                           {Key(ERemoteConfigs::Buildings), ""}}));
  for (const auto& [config, value] :
       {std::pair{ERemoteConfigs::Misc, misc}, std::pair{ERemoteConfigs::Buildings, buildings}}) {
    const std::string onDisk = engine::fs::ReadAllText(LocalPath(Key(config)));
    EXPECT_EQ(onDisk.find("kiosk"), std::string::npos) << "not in the clear";
    EXPECT_EQ(Decrypted(Key(config)), value);
  }

  // Asking for the rows is what parses the table and starts the writing of its snapshot.
  const auto rows = configs_->GetData<Buildings>(ERemoteConfigs::Buildings);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  const std::string snapshot = LocalPath(Key(ERemoteConfigs::Buildings) + ".List_BuildingsData.bin");
  // Writing and cleaning up happen on another thread after GetData has returned, so both are
  // awaited and not checked at once.
  EXPECT_TRUE(h.PumpRealTime([&] { return engine::fs::FileExists(snapshot); }, 5.0))
      << "snapshot written in the background";
  EXPECT_TRUE(h.PumpRealTime(
      [&] { return !engine::fs::FileExists(LocalPath("v1_2_2_buildings.List_BuildingsData.bin")); }, 5.0));

  // The next start.
  auto nextRemote = std::make_shared<sdk::cloud::FakeRemoteConfig>();
  Make(nextRemote);
  EXPECT_TRUE(Activate(settings));
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "done true"}));
  EXPECT_EQ(nextRemote->recorder.Size(), 0u) << "nothing fetched";
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Misc), misc);
  const auto again = configs_->GetData<Buildings>(ERemoteConfigs::Buildings);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->at(1).ID, "garage");
  EXPECT_EQ(again->at(1).CostRUB, 900);
  EXPECT_EQ(bakedNotices_, 0);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST_F(CloudRemoteConfigsTest, TablesHandedOutStayUntilTheStartupCachesAreReleased) {
  auto settings = config_test::MakeSettings({ERemoteConfigs::Misc});
  remote_->SetValue(Key(ERemoteConfigs::Misc), "[1]");
  Fetch(settings);
  // This first read matters: it loads the table into memory, and that copy is what the second
  // fetch must not replace.
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Misc), "[1]");

  remote_->SetValue(Key(ERemoteConfigs::Misc), "[2]");
  Fetch(settings);
  EXPECT_EQ(events_.back(), "done true");
  EXPECT_EQ(Decrypted(Key(ERemoteConfigs::Misc)), "[2]") << "the new value is on disk";
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Misc), "[1]") << "the run keeps the table it started with";
  // Releasing drops the copies in memory, so the next read goes to the file and finds the newer
  // value.
  configs_->ReleaseStartupCaches();
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Misc), "[2]");
}

TEST_F(CloudRemoteConfigsTest, AFetchedValueThatIsNotAReadableTableIsRejectedAndNeverCached) {
  auto settings =
      config_test::MakeSettings({ERemoteConfigs::Misc, ERemoteConfigs::Buildings, ERemoteConfigs::Fight});
  Bake(*settings, ERemoteConfigs::Fight, "[20]");
  const std::string misc = R"([{"Name":"TurnCooldownTime","Value":90}])";
  const std::string buildings = R"([{"ID":"kiosk","CostRUB":250}])";
  remote_->SetValue(Key(ERemoteConfigs::Misc), misc);
  remote_->SetValue(Key(ERemoteConfigs::Buildings), buildings);
  remote_->SetValue(Key(ERemoteConfigs::Fight), "[21]");
  // A good first pass puts valid caches on the device; the rest of the test tries to spoil them.
  Fetch(settings);
  ASSERT_TRUE(configs_->GetData<Buildings>(ERemoteConfigs::Buildings));  // its row type is now known

  // Too deep to read, not JSON, and JSON that is not the table's rows.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  remote_->SetValue(Key(ERemoteConfigs::Misc), deep);
  remote_->SetValue(Key(ERemoteConfigs::Fight), "[21");
  // This is readable JSON with text where the row needs a number. It can be refused because the
  // rows were requested above; before that the source could check just the JSON itself.
  remote_->SetValue(Key(ERemoteConfigs::Buildings), R"([{"ID":"kiosk","CostRUB":"lots"}])");
  // With its cache gone, Fight has nothing but the baked table left, so the test covers both kinds
  // of fallback in one pass.
  engine::fs::DeleteFile(LocalPath(Key(ERemoteConfigs::Fight)));
  engine::LogCapture log;
  Fetch(settings);
  EXPECT_EQ(events_.back(), "done true") << "the older caches and the baked table still serve";
  EXPECT_EQ(Decrypted(Key(ERemoteConfigs::Misc)), misc);
  EXPECT_EQ(Decrypted(Key(ERemoteConfigs::Buildings)), buildings);
  EXPECT_FALSE(engine::fs::FileExists(LocalPath(Key(ERemoteConfigs::Fight))));
  for (const ERemoteConfigs config :
       {ERemoteConfigs::Misc, ERemoteConfigs::Buildings, ERemoteConfigs::Fight}) {
    EXPECT_TRUE(log.ContainsPart("[RemoteConfigs] The fetched value of " + engine::Enum::ToString(config) +
                                 " (" + Key(config) + ") is not a readable table and is not cached"))
        << engine::Enum::ToString(config) << "\n"
        << log.Dump();
  }
  EXPECT_TRUE(log.ContainsPart("arrays and objects nest deeper than 512 levels"));

  // The next start, offline, reads what was cached before.
  Make(std::make_shared<sdk::cloud::FakeRemoteConfig>());
  EXPECT_TRUE(Activate(settings));
  const auto rows = configs_->GetData<Buildings>(ERemoteConfigs::Buildings);
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->at(0).CostRUB, 250);
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Misc), misc);
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Fight), "[20]");
}

TEST_F(CloudRemoteConfigsTest, AServerThatNeverAnswersEndsTheFetchAtItsTimeoutAndTheShippedTablesAnswer) {
  config_test::ShippedData shipped;
  testing_support::FakeRemoteConfigServer server;
  // The server holds its answer for 60 seconds while the client gives up after half a second, so
  // the pass can end in time through the client's timeout alone.
  server.SetDelay(60);
  server.Start();
  Make(std::make_shared<sdk::cloud::LocalRemoteConfig>(
      sdk::SdkSettings::FromJson(
          {{"cloud", {{"remoteConfig", {{"url", server.Url()}, {"timeoutSeconds", 0.5}}}}}}),
      std::make_shared<sdk::http::LocalHttpClient>()));
  engine::LogCapture log;
  Fetch(RemoteConfigsSettings::LoadBuild());
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "done true"}));
  // The request is not repeated within the pass.
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_TRUE(Recorded(log, "config_step_faulted_fetch"));
  // The pass counts as done because the build's own tables cover all configs; the fault shows in
  // the log alone.
  const auto misc = configs_->GetData<MiscRows>(ERemoteConfigs::Misc);
  ASSERT_TRUE(misc);
  EXPECT_EQ(misc->size(), 34u);
  server.Stop();
}

// Each kind of failure is tried in three situations: with no local table, with a baked one, and
// with a cache as well. The wording must name both the cause and what is used instead.
TEST_F(CloudRemoteConfigsTest, AFailedFetchSaysWhatFailedAndWhichConfigurationStaysInUse) {
  const std::string baked = R"([{"Name":"TurnCooldownTime","Value":90}])";
  const std::string fetched = R"([{"Name":"TurnCooldownTime","Value":45}])";
  testing_support::FakeJsonServer server;
  server.Start();
  const std::string url = server.BaseUrl() + "/values.json";
  // Started and stopped to obtain an address where a connection is refused at once, which is a
  // different failure from a timeout.
  testing_support::FakeJsonServer closed;  // nothing listens on its port once stopped
  closed.Start();
  const std::string refusedUrl = closed.BaseUrl() + "/values.json";
  closed.Stop();
  // Builds the server's answer in the shape the client reads: one JSON object from keys to texts,
  // where a table is itself a text.
  auto values = [](const std::string& misc) {
    return nlohmann::json{{Key(ERemoteConfigs::Misc), misc}}.dump();
  };
  // The first 65538 bytes are still below the limit of 100000, so the client must stop while the
  // body is running on and cannot rely on a full response.
  auto endless = testing_support::ServerAnswer::Text(200, "{\"" + std::string(64 * 1024, 'x')).Endless();
  endless.contentType = "application/octet-stream";  // sent as it is, not compressed

  // The failure is the part of the message that names the cause. A refused case needs no answer,
  // as its requests go to the closed port.
  struct Case {
    const char* name;
    testing_support::ServerAnswer answer;
    std::string failure;
    bool refused = false;
  };
  const Case cases[] = {
      {"too large", endless, "fetch: response larger than 100000 bytes"},
      {"not JSON", testing_support::ServerAnswer::Text(200, "<html>maintenance</html>"),
       "fetch: " + url + " is not JSON"},
      {"timed out", testing_support::ServerAnswer::Json(200, values(fetched)).After(20),
       "fetch: Request timeout"},
      {"refused", {}, "fetch: Cannot connect to destination host", true},
      {"bad table", testing_support::ServerAnswer::Json(200, values(R"([{"Name":)")),
       "the fetched Misc is not a readable table"},
  };
  // In the last case the transfer succeeds and the table inside is cut short, so its message names
  // the table and has no fetch prefix.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRoutes();
    server.On("GET", "/values.json", c.answer);
    // Makes a new client for each of the three passes, with the short timeout and the size limit
    // that the cases rely on.
    auto remote = [&] {
      return std::make_shared<sdk::cloud::LocalRemoteConfig>(
          sdk::SdkSettings::FromJson({{"cloud",
                                       {{"remoteConfig",
                                         {{"url", c.refused ? refusedUrl : url},
                                          {"timeoutSeconds", 0.5},
                                          {"maxBytes", 100'000}}}}}}),
          std::make_shared<sdk::http::LocalHttpClient>());
    };
    // A table nowhere on the device: the pass fails and its report says why.
    Make(remote());
    Fetch(config_test::MakeSettings({ERemoteConfigs::Misc}));
    EXPECT_EQ(events_.back(), "done false");
    // LastFetchFailure joins the cause and the missing tables; for the timeout it reads fetch:
    // Request timeout; no cached or baked configuration for Misc.
    EXPECT_EQ(configs_->LastFetchFailure(), c.failure + "; no cached or baked configuration for Misc");

    // The baked table answers, and the warning names it.
    auto settings = config_test::MakeSettings({ERemoteConfigs::Misc});
    Bake(*settings, ERemoteConfigs::Misc, baked);
    Make(remote());
    engine::LogCapture log;
    Fetch(settings);
    EXPECT_EQ(events_.back(), "done true");
    // A pass that ends well leaves no failure text, although the fetch itself failed; the warning
    // is the trace of it.
    EXPECT_EQ(configs_->LastFetchFailure(), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[RemoteConfigs] Fetch failed (" + c.failure +
                                                           "); the baked configuration stays in use"))
        << log.Dump();

    // With a cache from an earlier fetch, the warning names the cache.
    engine::fs::WriteAllText(LocalPath(Key(ERemoteConfigs::Misc)), encryption_->Encrypt(fetched));
    Make(remote());
    // Cleared because the pass before logged a similar warning.
    log.Clear();
    Fetch(settings);
    EXPECT_EQ(events_.back(), "done true");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[RemoteConfigs] Fetch failed (" + c.failure +
                                                           "); the cached configuration stays in use"))
        << log.Dump();
    EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Misc), fetched);
    // Removed so that the next case begins with nothing on the device.
    engine::fs::DeleteFile(LocalPath(Key(ERemoteConfigs::Misc)));
  }
  // Four of the five cases reach this server, with three fetches each: 4 x 3 = 12. The hits add up
  // although the routes are cleared for each case.
  EXPECT_EQ(server.Hits("GET", "/values.json"), 12u) << "one request a fetch, none where refused";
}

TEST_F(CloudRemoteConfigsTest, StorageConfigDownloadsItsPayloadIntoAFileNamedByTheHash) {
  auto settings = config_test::MakeSettings({}, {ERemoteConfigs::Quests});
  const std::string payload = R"([{"Id":"q1","Goal":"Win"}])";
  // The cloud value names the object and the hash h1; the hash decides the payload's file name and
  // whether a download is needed.
  const std::string wrapper = Wrapper(UrlOf("configs/quests.json"), "h1");
  storage_->SetObject("fake-bucket", "configs/quests.json", payload);
  remote_->SetValue(Key(ERemoteConfigs::Quests), wrapper);

  engine::LogCapture log;
  Fetch(settings);
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "done true"}));
  // The first report comes before anything is downloaded, so a progress display can show the total
  // at once.
  EXPECT_EQ(progress_, (std::vector<std::string>{"Quests 0 1", "Quests 1 1"}));
  // Two files result: the payload under the key with _h1 added, and the wrapper under the plain
  // key. A later start reads the wrapper to find the payload.
  EXPECT_EQ(Decrypted(Key(ERemoteConfigs::Quests, "_h1")), payload);
  EXPECT_EQ(Decrypted(Key(ERemoteConfigs::Quests)), wrapper);
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Quests), payload);
  // The size limit is passed to the storage call, so an oversized object is refused during the
  // download.
  EXPECT_EQ(storage_->recorder.Calls("Get").at(0).args["maxSize"],
            RemoteConfigLimits::kDefaultMaxPayloadBytes);
  EXPECT_TRUE(log.Contains("Load new storage config: gs://fake-bucket/configs/quests.json h1"));
  EXPECT_TRUE(log.Contains(LocalPath(Key(ERemoteConfigs::Quests, "_h1")) + " downloaded"));
  EXPECT_TRUE(Recorded(log, "config_storage_download_begin"));
  EXPECT_TRUE(Recorded(log, "config_storage_download_done"));

  // The same hash again: nothing to download, the cache file is written anew.
  engine::fs::DeleteFile(LocalPath(Key(ERemoteConfigs::Quests)));
  Fetch(settings);
  EXPECT_EQ(events_.back(), "done true");
  // Still one download after two passes, because the payload file for h1 is already there. No
  // download also means no further progress, hence the two entries below.
  EXPECT_EQ(storage_->recorder.Count("Get"), 1u);
  EXPECT_EQ(progress_.size(), 2u);
  EXPECT_EQ(Decrypted(Key(ERemoteConfigs::Quests)), wrapper);
}

TEST_F(CloudRemoteConfigsTest, ProgressCountsDownloadsInTheOrderTheyComplete) {
  // The order matters: downloads start in the order of this list, and the two scripted answers
  // below are used in the same order.
  auto settings = config_test::MakeSettings({}, {ERemoteConfigs::Quests, ERemoteConfigs::Buildings});
  storage_->SetObject("fake-bucket", "q.json", "[]");
  storage_->SetObject("fake-bucket", "b.json", "[]");
  remote_->SetValue(Key(ERemoteConfigs::Quests), Wrapper(UrlOf("q.json"), "q1"));
  remote_->SetValue(Key(ERemoteConfigs::Buildings), Wrapper(UrlOf("b.json"), "b1"));
  // Quests, started first, ends last: its wait is long in the harness's time, so the other download's file
  // write on a worker thread ends before it even on a loaded machine.
  storage_->ScriptNext(Scripted<>::After(20.0));
  storage_->ScriptNext(Scripted<>::Now());
  Fetch(settings);
  // The count is of finished downloads, so Buildings reports 1 of 2 although it was started
  // second. The opening report names the first config of the list.
  EXPECT_EQ(progress_, (std::vector<std::string>{"Quests 0 2", "Buildings 1 2", "Quests 2 2"}));
  EXPECT_EQ(events_.back(), "done true");
  // A loose lower bound, well under the 20 seconds of the slow download: it shows that the
  // duration includes the downloads.
  EXPECT_GE(durations_.back(), 2000);
}

TEST_F(CloudRemoteConfigsTest, AtMostSixteenDownloadsRunAtOnce) {
  const auto all = engine::Enum::GetValues<ERemoteConfigs>();
  // Twenty configs are four more than may run at once, so some have to wait for a free place.
  const std::vector<ERemoteConfigs> storage(all.begin(), all.begin() + 20);
  auto settings = config_test::MakeSettings({}, storage);
  for (const ERemoteConfigs config : storage) {
    const std::string object = RemoteConfigKey::ConfigTag(config) + ".json";
    storage_->SetObject("fake-bucket", object, "[]");
    remote_->SetValue(Key(config), Wrapper(UrlOf(object), "v1"));
    storage_->ScriptNext(Scripted<>::After(1.0));
  }
  configs_->FetchRemoteConfigs(settings, std::string(kBadge));
  ASSERT_TRUE(h.PumpRealTime([&] { return storage_->recorder.Count("Get") > 0; }, 5.0));
  // Each download takes one second, so after half a second none has ended and the number of calls
  // equals the number running.
  h.RunFor(0.5);
  EXPECT_EQ(storage_->recorder.Count("Get"), 16u);
  ASSERT_TRUE(h.PumpRealTime([&] { return Dones() == 1; }, 10.0));
  // The four that waited were started once others had ended, and none was dropped.
  EXPECT_EQ(storage_->recorder.Count("Get"), 20u);
  EXPECT_EQ(events_.back(), "done true");
  // Which config ends last is not fixed, so the name is cut off at the first space and just the
  // numbers are compared.
  EXPECT_EQ(progress_.back().substr(progress_.back().find(' ')), " 20 20");
}

TEST_F(CloudRemoteConfigsTest, UnsafeHashIsRefusedAndTheConfigFallsBack) {
  // The hash becomes part of a file name, so separators and dot names could lead out of the data
  // folder. The fourth entry reaches the reader as dir, one backslash, name: C++ halves the four
  // backslashes and JSON halves the remaining two.
  for (const char* hash : {"../escape", "dir/name", "dir\\\\name", "..", "."}) {
    SCOPED_TRACE(hash);
    // Each hash is tried with a baked table and without one, as the refusal must be the same and
    // the pass's result must differ.
    for (const bool baked : {true, false}) {
      auto settings = config_test::MakeSettings({}, {ERemoteConfigs::Quests});
      if (baked) Bake(*settings, ERemoteConfigs::Quests, R"([{"Id":"baked"}])");
      storage_->SetObject("fake-bucket", "q.json", R"([{"Id":"remote"}])");
      remote_->SetValue(Key(ERemoteConfigs::Quests), Wrapper(UrlOf("q.json"), hash));
      Make();
      engine::LogCapture log;
      Fetch(settings);
      EXPECT_TRUE(log.ContainsPart("Error processing config: Quests, error: the hash")) << log.Dump();
      EXPECT_EQ(storage_->recorder.Count("Get"), 0u) << "nothing downloaded";
      // Had the wrapper been cached, the bad hash would come up again at each later start.
      EXPECT_FALSE(engine::fs::FileExists(LocalPath(Key(ERemoteConfigs::Quests)))) << "no cache file written";
      // With nothing else to answer, the pass must not claim success.
      EXPECT_EQ(events_.back(), baked ? "done true" : "done false");
      EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Quests), baked ? R"([{"Id":"baked"}])" : "");
    }
  }

  // A cache file on disk that names such a hash is not followed either.
  auto settings = config_test::MakeSettings({}, {ERemoteConfigs::Quests});
  Bake(*settings, ERemoteConfigs::Quests, R"([{"Id":"baked"}])");
  // Writes the wrapper directly to the device, so the check made when caches are read is tested
  // apart from the check made after a fetch.
  config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Quests, "", Wrapper(UrlOf("q.json"), "../x"));
  Make();
  engine::LogCapture log;
  EXPECT_TRUE(Activate(settings));
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Quests), R"([{"Id":"baked"}])");
  EXPECT_TRUE(log.ContainsPart(
      "Error parsing storage wrapper for: Quests, error: the hash '../x' is not a file name"));
}

TEST_F(CloudRemoteConfigsTest, FailedOrTimedOutDownloadKeepsTheOlderPayload) {
  const std::string url = UrlOf("configs/quests.json");
  // How the download goes wrong, the size limit of that run and the message it must leave. The
  // outcome is the same for all: the older payload goes on serving.
  const struct Case {
    const char* name;
    std::optional<std::string> object;  // none: no such object
    std::optional<Scripted<>> script;
    std::int64_t limit;
    const char* log;
  } cases[] = {
      {"no such object", std::nullopt, std::nullopt, RemoteConfigLimits::kDefaultMaxPayloadBytes,
       "Error. Download storage file: gs://fake-bucket/configs/quests.json failed."},
      {"storage error", "[]",
       Scripted<>::Fault(StorageException(sdk::cloud::StorageErrorCode::Unknown, 500, "boom")),
       RemoteConfigLimits::kDefaultMaxPayloadBytes,
       "Error. Download storage file: gs://fake-bucket/configs/quests.json failed."},
      {"over the size limit", std::string(100, ' ') + "[]", std::nullopt, 64,
       "Error. Download storage file: gs://fake-bucket/configs/quests.json failed."},
      {"payload is a wrapper", Wrapper("gs://fake-bucket/other.json", "h9"), std::nullopt,
       RemoteConfigLimits::kDefaultMaxPayloadBytes,
       "[RemoteConfigs] Storage download for Quests is not valid payload (wrapper or empty): "
       "gs://fake-bucket/configs/quests.json"},
      {"blank payload", " \n", std::nullopt, RemoteConfigLimits::kDefaultMaxPayloadBytes,
       "[RemoteConfigs] Storage download for Quests is not valid payload (wrapper or empty): "
       "gs://fake-bucket/configs/quests.json"},
      {"timed out", "[]", Scripted<>::Never(), RemoteConfigLimits::kDefaultMaxPayloadBytes,
       "[RemoteConfigs] Storage download for Quests timed out after 90s: "
       "gs://fake-bucket/configs/quests.json"},
  };
  // Longer steps let the harness's clock pass the 90 seconds of the timeout within the 15 real
  // seconds that Fetch allows.
  h.SetStep(0.25);
  auto settings = config_test::MakeSettings({}, {ERemoteConfigs::Quests});
  const std::string oldWrapper = Wrapper(UrlOf("configs/quests_old.json"), "h0");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The device starts with a complete older pair: a wrapper that names h0 and the payload file
    // for h0.
    config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Quests, "", oldWrapper);
    config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Quests, "_h0", R"([{"Id":"older"}])");
    // A new storage for each case, so that no object or unused script is left from the one before.
    // Make below must follow, as the source receives the storage when it is built.
    storage_ = std::make_shared<sdk::cloud::FakeStorage>();
    if (c.object) storage_->SetObject("fake-bucket", "configs/quests.json", *c.object);
    if (c.script) storage_->ScriptNext(*c.script);
    remote_->SetValue(Key(ERemoteConfigs::Quests), Wrapper(url, "h1"));
    RemoteConfigLimits limits;
    // In the case over the size limit the object has 102 bytes and the limit is 64; the other
    // cases keep the default.
    limits.MaxPayloadBytes = c.limit;
    Make(nullptr, limits);
    engine::LogCapture log;
    Fetch(settings);
    EXPECT_TRUE(log.ContainsPart(c.log)) << log.Dump();
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "done true"}))
        << "the older payload still answers";
    EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Quests), R"([{"Id":"older"}])");
    // A rejected payload must not get the h1 file, because an existing file of that name would
    // count as downloaded in the next pass.
    EXPECT_FALSE(engine::fs::FileExists(LocalPath(Key(ERemoteConfigs::Quests, "_h1"))));
    EXPECT_EQ(Decrypted(Key(ERemoteConfigs::Quests)), oldWrapper)
        << "the cache still names the older payload";
    // The opening report alone: a failed download does not count as done.
    EXPECT_EQ(progress_, std::vector<std::string>{"Quests 0 1"});
  }
}

TEST_F(CloudRemoteConfigsTest, TimedOutDownloadWithNothingOlderEndsThePassInsteadOfBlockingTheBoot) {
  h.SetStep(0.25);
  auto settings = config_test::MakeSettings({ERemoteConfigs::Misc}, {ERemoteConfigs::Quests});
  // The plain config arrives well, which shows at the end that one stalled download does not keep
  // the others from being stored.
  remote_->SetValue(Key(ERemoteConfigs::Misc), "[]");
  remote_->SetValue(Key(ERemoteConfigs::Quests), Wrapper(UrlOf("q.json"), "h1"));
  storage_->ScriptNext(Scripted<>::Never());
  engine::LogCapture log;
  Fetch(settings);
  // Unlike the test before, there is neither an older payload nor a baked table for Quests, so the
  // pass must end in failure.
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "done false"}));
  // The full timeout of 90 seconds in milliseconds: the pass waited for the download and then gave
  // up.
  EXPECT_GE(durations_.at(0), 90'000);
  EXPECT_TRUE(log.ContainsPart("[BlackBox] config_storage_timeout Quests "));
  // The boot's heartbeat showed the stalled downloads while they ran.
  EXPECT_TRUE(log.ContainsPart("[BlackBox] loading_heartbeat config_storage 0% ")) << log.Dump();
  EXPECT_EQ(Decrypted(Key(ERemoteConfigs::Misc)), "[]") << "the plain config was still written";
}

TEST_F(CloudRemoteConfigsTest, EveryPassEndsWithExactlyOneFetchDone) {
  const std::string key = Key(ERemoteConfigs::Misc);
  // A script that breaks one step, whether a cache file exists, the events to expect and the
  // breadcrumb that names the step. When a step fails and a cache exists, the pass ends well; the
  // value missing case ends in failure although it has a cache file.
  const struct Case {
    const char* name;
    std::function<void()> script;
    bool localCache;
    std::vector<std::string> events;
    const char* stage;
  } cases[] = {
      {"sdk unavailable",
       [this] {
         // The check of the cloud services comes before the fetch step, so the pass ends without a
         // started event.
         cloudApp_->ScriptCheck(Scripted<DependencyStatus>::Now(DependencyStatus::UnavailableMissing));
       },
       true,
       {"done true"},
       "config_deps_failed"},
      {"sdk check throws",
       [this] { cloudApp_->ScriptCheck(Scripted<DependencyStatus>::Fault(std::runtime_error("no sdk"))); },
       true,
       {"done true"},
       "config_deps_exception"},
      {"defaults rejected",
       [this] { remote_->ScriptSetDefaults(Scripted<>::Fault(RemoteConfigException("rejected"))); },
       true,
       {"done true"},
       "config_step_faulted_set_defaults"},
      {"fetch fails",
       [this] { remote_->ScriptFetch(Scripted<>::Fault(RemoteConfigException("offline"))); },
       true,
       {"started", "done true"},
       "config_step_faulted_fetch"},
      {"fetch fails, nothing local",
       [this] { remote_->ScriptFetch(Scripted<>::Fault(RemoteConfigException("offline"))); },
       false,
       {"started", "done false"},
       "config_step_faulted_fetch"},
      {"fetch cancelled",
       [this] { remote_->ScriptFetch(Scripted<>::Canceled()); },
       true,
       {"started", "done true"},
       "config_step_canceled_fetch"},
      {"activate fails",
       [this] { remote_->ScriptActivate(Scripted<bool>::Fault(RemoteConfigException("broken"), 0.5)); },
       true,
       {"started", "done true"},
       "config_step_faulted_activate"},
      {"value missing",
       [this, key] { remote_->SetValue(key, ""); },
       true,
       {"started", "done false"},
       "config_value_missing"},
      {"slow but fine",
       [this] { remote_->ScriptFetch(Scripted<>::After(2.0)); },
       false,
       {"started", "done true"},
       "config_done_ok"},
  };
  auto settings = config_test::MakeSettings({ERemoteConfigs::Misc});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is removed first, because an earlier case may have cached a value and would turn a
    // case without a cache into one with it.
    engine::fs::DeleteFile(LocalPath(key));
    if (c.localCache) config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Misc, "", "[\"cached\"]");
    cloudApp_ = std::make_shared<sdk::cloud::FakeCloudApp>();
    remote_ = std::make_shared<sdk::cloud::FakeRemoteConfig>();
    remote_->SetValue(key, "[\"fresh\"]");
    // The script runs on the new fakes and before Make, as some scripts change the cloud app that
    // Make passes to the source.
    c.script();
    Make();
    engine::LogCapture log;
    Fetch(settings);
    // One more second, so that a late second report would appear in the exact comparison of
    // events.
    h.RunFor(1.0);
    EXPECT_EQ(events_, c.events) << log.Dump();
    EXPECT_TRUE(Recorded(log, c.stage)) << log.Dump();
    if (events_.front() != "started") {
      EXPECT_EQ(durations_.at(0), 0) << "no fetch step, no duration";
    }
  }
  // durations_ still belongs to the last case, so the slow fetch has to stay at the end of the
  // table. Its scripted wait is 2 seconds.
  EXPECT_GE(durations_.at(0), 2000) << "the slow fetch took its time";
}

TEST_F(CloudRemoteConfigsTest, AThrowingHandlerKeepsTheOthersAndTheReport) {
  auto settings = config_test::MakeSettings({ERemoteConfigs::Misc});
  remote_->SetValue(Key(ERemoteConfigs::Misc), "[]");
  // The fixture's own handler was subscribed first, so the throwing one stands between it and the
  // handler below, and both sides are checked.
  configs_->OnFetchDone().Subscribe([](bool, std::int32_t) { throw std::runtime_error("handler broke"); });
  bool later = false;
  configs_->OnFetchDone().Subscribe([&](bool, std::int32_t) { later = true; });
  engine::LogCapture log;
  Fetch(settings);
  EXPECT_TRUE(later) << "a handler after the throwing one still hears of it";
  EXPECT_EQ(events_, (std::vector<std::string>{"started", "done true"}));
  EXPECT_TRUE(log.ContainsPart("[RemoteConfigs] An OnFetchDone handler failed:")) << log.Dump();
}

// After the startup caches are gone the game is already running on its tables, so a failing pass
// must be reported as such and not be covered up by local data.
TEST_F(CloudRemoteConfigsTest, OnceTheStartupCachesAreReleasedAFailingPassReportsFailure) {
  auto settings =
      config_test::MakeSettings({ERemoteConfigs::Misc, ERemoteConfigs::Fight}, {ERemoteConfigs::Quests});
  // One config for each kind of source: Misc is baked, Fight has a plain cache file and Quests has
  // a wrapper with its payload.
  Bake(*settings, ERemoteConfigs::Misc, "[1]");
  config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Fight, "", "[2]");
  config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Quests, "", Wrapper(UrlOf("q0.json"), "h0"));
  config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Quests, "_h0", "[3]");
  ASSERT_TRUE(Activate(settings));

  // Before the release a failed fetch plays on with the local data.
  remote_->ScriptFetch(Scripted<>::Fault(RemoteConfigException("offline")));
  Fetch(settings);
  EXPECT_EQ(events_.back(), "done true");

  // The release also drops the baked tables, while files on the device remain readable.
  configs_->ReleaseStartupCaches();
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Misc), "") << "its only source was the baked table";
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Fight), "[2]");
  Fetch(settings);
  EXPECT_EQ(events_.back(), "done false");
  EXPECT_EQ(durations_.back(), 0);
  EXPECT_EQ(configs_->LastFetchFailure(),
            "fetch: offline; the cached configuration (baked for Misc) stays in use");

  // So does a pass whose download fails, although an older payload is still there.
  remote_->ScriptFetch(Scripted<>::Now());
  remote_->SetValue(Key(ERemoteConfigs::Misc), "[10]");
  remote_->SetValue(Key(ERemoteConfigs::Fight), "[20]");
  // No object of this name is in the storage yet, so the download fails.
  remote_->SetValue(Key(ERemoteConfigs::Quests), Wrapper(UrlOf("missing.json"), "h1"));
  Fetch(settings);
  // Before the release an older payload was enough to report success; now the failed download
  // decides the result.
  EXPECT_EQ(events_.back(), "done false");
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Quests), "[3]");
  EXPECT_THAT(configs_->LastFetchFailure(),
              testing::AllOf(testing::StartsWith("the download of Quests failed: "),
                             testing::EndsWith("; the cached configuration stays in use")));

  // And a good pass after the release still succeeds.
  storage_->SetObject("fake-bucket", "missing.json", "[30]");
  Fetch(settings);
  EXPECT_EQ(events_.back(), "done true");
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Quests), "[30]");
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "started"), 5) << "one activation, four fetches";
}

TEST_F(CloudRemoteConfigsTest, LocalFilesThatCannotServeFallBackToTheBakedTable) {
  const std::string baked = R"([{"Id":"baked"}])";
  // Which kind of config is read, what lies on the device, whether a baked table exists, and the
  // answer and warning to expect.
  const struct Case {
    const char* name;
    bool storage;
    std::function<void()> files;
    bool hasBaked;
    const char* answer;
    const char* log;  // empty: no warning expected
  } cases[] = {
      {"undecryptable cache", false,
       [] { config_test::WriteLocalFileRaw(ERemoteConfigs::Quests, "", "not base64 at all!"); }, true,
       R"([{"Id":"baked"}])", ""},
      {"cache of another badge", false,
       [this] {
         // The text is properly encrypted but filed under another version's key, so the source
         // must not pick it up.
         engine::fs::WriteAllText(LocalPath(RemoteConfigKey::Build("9.9.9", ERemoteConfigs::Quests)),
                                  encryption_->Encrypt("[\"other badge\"]"));
       },
       true, R"([{"Id":"baked"}])", ""},
      {"storage payload file missing", true,
       [this] {
         // The wrapper is readable and names h1, but no payload file was ever written for it.
         config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Quests, "", Wrapper("gs://b/q", "h1"));
       },
       true, R"([{"Id":"baked"}])", ""},
      {"storage payload file missing, nothing baked", true,
       [this] {
         // The same files as in the case before, this time with nothing baked, so the activation
         // must fail and say why.
         config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Quests, "", Wrapper("gs://b/q", "h1"));
       },
       false, "",
       "[RemoteConfigs] Storage payload missing for Quests (hash file absent or baked fallback is a wrapper, "
       "not "
       "payload)."},
      {"storage payload file is a wrapper", true,
       [this] {
         config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Quests, "", Wrapper("gs://b/q", "h1"));
         // The payload file holds another wrapper. It must not be followed or handed out as a
         // table.
         config_test::WriteLocalFile(*encryption_, ERemoteConfigs::Quests, "_h1", Wrapper("gs://b/r", "h2"));
       },
       true, R"([{"Id":"baked"}])", "[RemoteConfigs] Ignoring corrupt storage cache for Quests at "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new, empty data folder for each case hides the fixture's own, so files of one case cannot
    // answer for the next.
    engine::TestDataFolder fresh;
    auto settings = c.storage ? config_test::MakeSettings({}, {ERemoteConfigs::Quests})
                              : config_test::MakeSettings({ERemoteConfigs::Quests});
    if (c.hasBaked) Bake(*settings, ERemoteConfigs::Quests, baked);
    c.files();
    Make();
    engine::LogCapture log;
    EXPECT_EQ(Activate(settings), c.hasBaked);
    EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Quests), c.answer);
    // The notice about the baked table is posted to the main thread and needs frames to arrive.
    // The raw read above may have caused one too.
    h.RunFrames(2);
    EXPECT_EQ(bakedNotices_ > 0, c.hasBaked);
    if (*c.log) {
      EXPECT_TRUE(log.ContainsPart(c.log)) << log.Dump();
    }
  }
}

TEST_F(CloudRemoteConfigsTest, ParsedTablesAreSharedAcrossThreadsAndOverridesAreParsedAnew) {
  auto settings =
      config_test::MakeSettings({ERemoteConfigs::Buildings, ERemoteConfigs::Misc, ERemoteConfigs::Fight});
  Bake(*settings, ERemoteConfigs::Buildings, R"([{"ID":"kiosk"}])");
  Bake(*settings, ERemoteConfigs::Misc, R"([{"Name":"A","Value":1}])");
  // The closing brace is missing, yet the activation succeeds: a baked table is first parsed when
  // it is asked for.
  Bake(*settings, ERemoteConfigs::Fight, R"({"not":"rows")");
  settings->_overrideConfigs.push_back(
      {ERemoteConfigs::Misc, ConfigAsset::FromText("o", R"([{"Name":"B","Value":2}])")});
  ASSERT_TRUE(Activate(settings));

  // One parse however many threads ask at once.
  std::vector<std::shared_ptr<const Buildings>> seen(8);
  std::vector<std::thread> threads;
  for (auto& slot : seen)
    threads.emplace_back(
        [&, slot = &slot] { *slot = configs_->GetData<Buildings>(ERemoteConfigs::Buildings); });
  // All threads must have ended before the slots are read.
  for (auto& thread : threads) thread.join();
  ASSERT_TRUE(seen[0]);
  // Compares pointers: all eight threads must receive the very same table, not eight equal copies.
  for (const auto& rows : seen) EXPECT_EQ(rows, seen[0]);

  // An override answers GetData, parsed at every call, but not GetRawConfig.
  const auto first = configs_->GetData<MiscRows>(ERemoteConfigs::Misc);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->at(0).Name, "B");
  // The first result is still held, so its address cannot be reused and a different pointer proves
  // a new parse.
  EXPECT_NE(configs_->GetData<MiscRows>(ERemoteConfigs::Misc), first);
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Misc), R"([{"Name":"A","Value":1}])");

  // A payload that does not parse fails the same way until the cache is dropped.
  EXPECT_ANY_THROW(configs_->GetData<MiscRows>(ERemoteConfigs::Fight));
  EXPECT_ANY_THROW(configs_->GetData<MiscRows>(ERemoteConfigs::Fight));

  // Not set, and no payload at all.
  engine::LogCapture log;
  // A config outside the settings is answered with null and two errors, not with an exception, in
  // contrast to the broken payload above.
  EXPECT_EQ(configs_->GetData<MiscRows>(ERemoteConfigs::Quests), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error, "Error. Config: Quests not setted in RemoteConfigSettings.asset"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error. Not found config for: Quests"));
}

TEST_F(CloudRemoteConfigsTest, BakedPayloadThatInflatesPastTheLimitIsRefusedNotReadAsText) {
  // 4003 characters, nearly all of them blanks, so the text packs very well: under 200 bytes that
  // unpack to more than 4000.
  const std::string big = "[" + std::string(4000, ' ') + "1]";
  const engine::Bytes packed = BakedConfigPayloadCodec::Encode(big, *encryption_);
  ASSERT_LT(packed.size(), 200u) << "small on disk, large inflated";
  std::string json;
  EXPECT_EQ(BakedConfigPayloadCodec::Decode(packed, *encryption_, 1000, json),
            BakedConfigPayloadCodec::DecodeResult::TooLarge);
  // The output stays empty, so a caller that ignored the result would not get half a table.
  EXPECT_TRUE(json.empty());
  // A limit equal to the text's length is accepted; the limit is the largest allowed size, not the
  // first refused one.
  EXPECT_EQ(
      BakedConfigPayloadCodec::Decode(packed, *encryption_, static_cast<std::int64_t>(big.size()), json),
      BakedConfigPayloadCodec::DecodeResult::Decoded);
  EXPECT_EQ(json, big);

  auto settings = config_test::MakeSettings({ERemoteConfigs::Misc});
  settings->_bakedFallbacks.push_back({ERemoteConfigs::Misc, ConfigAsset::FromBytes("Misc", packed)});
  RemoteConfigLimits limits;
  limits.MaxPayloadBytes = 1000;
  Make(nullptr, limits);
  engine::LogCapture log;
  // Text over the limit counts as no payload. With no other source for Misc, the activation fails.
  EXPECT_FALSE(Activate(settings)) << "the table has no payload";
  EXPECT_EQ(configs_->GetRawConfig(ERemoteConfigs::Misc), "");
  EXPECT_TRUE(log.ContainsPart("[RemoteConfigs] Baked payload for Misc inflates past 1000 bytes; ignored."))
      << log.Dump();
}

// A missing file or a missing entry is normal and gives the default without a word. A value that
// cannot be used also gives the default, but with a warning.
TEST(RemoteConfigLimitsTest, SettingFileGivesTheLimitOrTheDefault) {
  engine::TestDataFolder data;
  const std::string path = engine::fs::Combine(data.Path(), "limits.json");
  const struct {
    const char* content;  // null: no file
    std::int64_t limit;
    bool warns;
  } cases[] = {{nullptr, RemoteConfigLimits::kDefaultMaxPayloadBytes, false},
               {R"({"maxPayloadBytes": 1024})", 1024, false},
               {R"({"other": 1})", RemoteConfigLimits::kDefaultMaxPayloadBytes, false},
               {R"({"maxPayloadBytes": -5})", RemoteConfigLimits::kDefaultMaxPayloadBytes, true},
               {R"({"maxPayloadBytes": "big"})", RemoteConfigLimits::kDefaultMaxPayloadBytes, true},
               {"{broken", RemoteConfigLimits::kDefaultMaxPayloadBytes, true}};
  for (const auto& c : cases) {
    // Removes the file of the case before; the first case depends on there being none.
    engine::fs::DeleteFile(path);
    if (c.content) engine::fs::WriteAllText(path, c.content);
    engine::LogCapture log;
    EXPECT_EQ(RemoteConfigLimits::LoadFrom(path).MaxPayloadBytes, c.limit)
        << (c.content ? c.content : "no file");
    EXPECT_EQ(log.Count(engine::LogType::Warning) > 0, c.warns) << log.Dump();
  }
  config_test::ShippedData shipped;
  // Load finds the file by itself among the shipped data. The expected value is 67108864 bytes, or
  // 64 MiB.
  EXPECT_EQ(RemoteConfigLimits::Load().MaxPayloadBytes, 64LL * 1024 * 1024) << "the build's setting";
}

}  // namespace cloud_remote_configs_tests
