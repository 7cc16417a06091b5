/*
 * Drives the cloud save controller, the error mapper and the client through scripted answers and a
 * harness-controlled clock. The controller is checked in the order a session uses it: a load
 * decides whether the cloud copy is verified and still available, and a save is accepted only
 * after that. Fakes for client, storage and analytics record what reached them, so the tests can
 * count upload attempts and read events in order. The client itself is tested separately, over a
 * fake profile whose answers the test releases by call index. Retry pauses and timeouts pass on
 * the harness's time, which the tests advance explicitly.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Bytes.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "platform/cloudsave/GameCenterClient.h"
#include "platform/cloudsave/GameCenterCloudSaveController.h"
#include "platform/cloudsave/GameCenterErrorMapper.h"
#include "platform/cloudsave/GameCenterResult.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "playerdata/cloudsave/CloudSavePayloadCodec.h"
#include "sdk/store/GameCenterProfile.h"
#include "tests/support/Harness.h"

namespace game_center_cloud_save_tests {

using Payload = std::shared_ptr<const std::vector<std::uint8_t>>;

Payload PayloadOf(const std::string& text) {
  return std::make_shared<const std::vector<std::uint8_t>>(text.begin(), text.end());
}

// Builds a failed result of the given kind. The kind is set directly, without passing through the
// error mapper, so the name matters only to code that logs or reports it.
GameCenterResult Failure(EGameCenterError error, std::string name = "SomeException") {
  return GameCenterResult::Fail(error, std::move(name), std::string("description"));
}

// An envelope as another device wrote it, at `timestampMs`.
std::string EnvelopeAt(std::int64_t timestampMs, std::int32_t version = CloudSavePayloadCodec::CurrentVersion) {
  // The payload is compressed first and Base64-encoded second, so a reader has to undo the two
  // steps in reverse order. EnvelopeAt(1234) carries "TimestampMs":1234 and a payload that unpacks
  // to [{"a":1}], the text the load test compares with. Passing a version above CurrentVersion
  // imitates a device running a later format.
  const engine::Bytes packed = CloudSavePayloadCodec::Compress(engine::AsBytes(std::string("[{\"a\":1}]")));
  return "{\"Version\":" + std::to_string(version) + ",\"TimestampMs\":" + std::to_string(timestampMs) +
         ",\"Device\":\"other\",\"AppVersion\":\"1.0\",\"Payload\":\"" + engine::Base64Encode(packed) + "\"}";
}

// Answers each call with the next scripted result, at once; a call past the script fails as transport.
class ScriptedClient final : public IGameCenterClient {
 public:
  bool IsSupported() const override { return supported; }
  engine::Task<GameCenterResult> GetProfileAsync() override { co_return Next(gets); }
  engine::Task<GameCenterResult> SyncProfileAsync(std::string data) override {
    // The text is recorded before the result is picked, so failed attempts count too and
    // synced.size() is the number of upload attempts, not of successful uploads.
    synced.push_back(std::move(data));
    co_return Next(syncs);
  }
  // Takes the script by reference and consumes it, which lets loads and uploads keep separate
  // queues. An empty queue is a usable script in itself: leaving syncs empty makes each upload
  // attempt fail with Transport.
  static GameCenterResult Next(std::deque<GameCenterResult>& script) {
    if (script.empty()) return Failure(EGameCenterError::Transport);
    GameCenterResult r = script.front();
    script.pop_front();
    return r;
  }

  bool supported = true;
  // Answers for profile reads. The read that a save makes after a conflict draws from this same
  // queue, so a conflict test needs one entry for the first load and a second for the remote copy.
  std::deque<GameCenterResult> gets;
  std::deque<GameCenterResult> syncs;
  std::vector<std::string> synced;
};

// The server's time, standing still while the device's clock moves.
class FixedServerClock final : public IGameClock {
 public:
  explicit FixedServerClock(engine::DateTime now) : now_(now) {}
  engine::DateTime UtcNow() const override { return now_; }

 private:
  engine::DateTime now_;
};

// Turns Game Center analytics calls into short strings kept in call order. The wait-window and
// known-save calls are left empty, so they cannot shift the indexes the tests use to look up an
// event.
class RecordingSender final : public ICloudSaveAnalyticsEventSender {
 public:
  void LogWaitWindowShown() override {}
  void LogWaitWindowKeepLocal(float) override {}
  void LogWaitWindowCloudAnswered(float) override {}
  void LogKnownSaveShown() override {}
  void LogKnownSaveKeepLocal() override {}
  void LogKnownSaveLoadCloud() override {}
  void LogGameCenterError(const std::string& stage, EGameCenterError error,
                          const std::optional<std::string>& errorName) override {
    // Joins stage, error kind and error name with spaces, for example "load_decode Common
    // DecodeFailed". A missing name becomes "-", which keeps three parts in the line.
    events.push_back(stage + " " + engine::Enum::ToString(error) + " " + errorName.value_or("-"));
  }
  void LogGameCenterConflictResolved(bool remoteWasNewer) override {
    events.push_back(std::string("conflict ") + (remoteWasNewer ? "1" : "0"));
  }
  void LogGameCenterPayloadSize(std::int32_t) override { events.push_back("size"); }
  std::vector<std::string> events;
};

// Stands in for the player data storage with two observable effects: the last JSON accepted and
// the number of reloads started. The other calls do nothing or return empty values.
class ApplyingStorageController final : public IPlayerDataStorageController {
 public:
  std::string SaveDirectoryPath() const override { return {}; }
  engine::rx::Observable<engine::rx::Unit> OnGameSaved() const override { return {}; }
  void StartLoadingData() override { ++loads; }
  void ReloadFromDiskAndNotify() override {}
  void DeleteAllData() override {}
  std::vector<std::shared_ptr<IPlayerDataStorage>> GetPlayerDataStorages() const override { return {}; }
  void ApplyCloudData(std::string_view json) override {
    // The check comes before the assignment, so a refused text leaves the previously applied one
    // in place. Anything that does not start with '[' is refused, the empty string included; it is
    // tested first because front() on an empty view is undefined.
    if (json.empty() || json.front() != '[') throw std::runtime_error("not a list of models");
    applied = std::string(json);
  }
  void UpdateAndSaveStoragesData(const std::vector<ModelObject>&) override {}
  void UpdateAndSaveStoragesDataSilent(const std::vector<ModelObject>&) override {}
  void Save(IPlayerDataStorage&) override {}
  void Save(const std::vector<std::shared_ptr<IPlayerDataStorage>>&) override {}
  void RequestImmediateFlush() override {}
  std::string applied;
  int loads = 0;
};

class GameCenterCloudSaveTest : public testing::Test {
 protected:
  CloudLoadResult Load() {
    engine::Task<CloudLoadResult> load = controller_.LoadFromCloudWithStatusAsync();
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a result. The harness runs frames until the task ends or the limit of
    // 100 is reached.
    EXPECT_TRUE(harness_.RunUntil([&] { return load.IsCompleted(); }, 100));
    return load.Result();
  }
  // Brings controller_ into the state in which it accepts saves. An empty profile is enough: the
  // load reports NotFound, yet it proves there is no cloud copy to lose, so the load counts as
  // verified. The answer is appended to gets, so it must not be queued behind leftover ones.
  void Verify() {
    client_->gets.push_back(GameCenterResult::Ok(""));
    ASSERT_EQ(Load().Status, CloudLoadStatus::NotFound);
    ASSERT_TRUE(controller_.IsCloudLoadVerified());
  }

  testing_support::Harness harness_;
  engine::LogCapture log_;
  std::shared_ptr<ScriptedClient> client_ = std::make_shared<ScriptedClient>();
  std::shared_ptr<ApplyingStorageController> storage_ = std::make_shared<ApplyingStorageController>();
  std::shared_ptr<RecordingSender> sender_ = std::make_shared<RecordingSender>();
  // Declared last because members are initialised in declaration order: the three fakes must exist
  // before they are passed in here. Moving it above them would hand over pointers that are not
  // constructed yet.
  GameCenterCloudSaveController controller_{client_, storage_, sender_};
};

// Status, verification and availability are separate outcomes. NotFound covers both an empty
// profile, which is verified, and an undecodable or newer one, which is not, so callers cannot
// infer permission to save from the status alone. One transport failure gives Failed and leaves
// the cloud available, while the third in a row gives NotFound and switches it off. In the last
// row the success between failures restarts the count, and the earlier verification survives the
// later failure.
TEST_F(GameCenterCloudSaveTest, EachLoadOutcomeGivesItsStatusVerificationAndAvailability) {
  struct Case {
    const char* name;
    // One answer per load, played in order against the same controller. The expectations below
    // describe the state after the last of them.
    std::vector<GameCenterResult> answers;
    CloudLoadStatus last;
    bool verified;
    bool available;
    // Text expected in the log after the "[BlackBox] " prefix; null means the row makes no demand
    // on the log.
    const char* mark;
  } cases[] = {
      {"valid envelope", {GameCenterResult::Ok(EnvelopeAt(1234))}, CloudLoadStatus::Loaded, true, true,
       "cloud_gamecenter_load_ok 1234"},
      {"empty profile", {GameCenterResult::Ok("")}, CloudLoadStatus::NotFound, true, true, "cloud_gamecenter_load_empty"},
      {"undecodable profile", {GameCenterResult::Ok("not an envelope")}, CloudLoadStatus::NotFound, false, true,
       "cloud_gamecenter_load_undecodable"},
      {"newer envelope version", {GameCenterResult::Ok(EnvelopeAt(1234, CloudSavePayloadCodec::CurrentVersion + 1))},
       CloudLoadStatus::NotFound, false, true, "cloud_gamecenter_load_newer_version"},
      {"unauthorized", {Failure(EGameCenterError::Unauthorized)}, CloudLoadStatus::NotFound, false, false,
       "cloud_gamecenter_unavailable Unauthorized"},
      {"one transport failure", {Failure(EGameCenterError::Transport)}, CloudLoadStatus::Failed, false, true, nullptr},
      {"three transport failures",
       {Failure(EGameCenterError::Transport), Failure(EGameCenterError::Transport), Failure(EGameCenterError::Transport)},
       CloudLoadStatus::NotFound, false, false, "cloud_gamecenter_unavailable failed_load_limit"},
      {"failure, failure, success, failure",
       {Failure(EGameCenterError::Transport), Failure(EGameCenterError::Transport), GameCenterResult::Ok(""),
        Failure(EGameCenterError::Transport)},
       CloudLoadStatus::Failed, true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture and a fresh controller per row, so neither a mark logged by an earlier row
    // nor its failure count can influence this one.
    engine::LogCapture log;
    auto client = std::make_shared<ScriptedClient>();
    GameCenterCloudSaveController controller(client, storage_, sender_);
    client->gets.assign(c.answers.begin(), c.answers.end());
    CloudLoadResult r;
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      engine::Task<CloudLoadResult> load = controller.LoadFromCloudWithStatusAsync();
      ASSERT_TRUE(harness_.RunUntil([&] { return load.IsCompleted(); }, 100));
      r = load.Result();
    }
    EXPECT_EQ(r.Status, c.last);
    EXPECT_EQ(controller.IsCloudLoadVerified(), c.verified);
    EXPECT_EQ(controller.IsCloudAvailable(), c.available);
    if (c.mark) {
      EXPECT_TRUE(log.ContainsPart(std::string("[BlackBox] ") + c.mark)) << log.Dump();
    }
    if (c.last == CloudLoadStatus::Loaded) {
      EXPECT_EQ(engine::BytesToString(*r.Bytes), "[{\"a\":1}]");
    }
  }
}

TEST_F(GameCenterCloudSaveTest, AnUnreadableProfileIsNotOverwrittenUntilALoadReadsIt) {
  // '!' is outside the Base64 alphabet, so the payload cannot be decoded although the surrounding
  // JSON is well formed. The profile is therefore present but unreadable, and overwriting it could
  // destroy a save.
  client_->gets.push_back(GameCenterResult::Ok("{\"Version\":1,\"Payload\":\"!!\"}"));
  ASSERT_EQ(Load().Status, CloudLoadStatus::NotFound);
  engine::Task<bool> save = controller_.TrySaveToCloudAsync(PayloadOf("[1]"));
  // The refusal is immediate, with no frames run, and the empty synced list below shows that it
  // happens before the client is called.
  ASSERT_TRUE(save.IsCompleted());
  EXPECT_FALSE(save.Result());
  EXPECT_TRUE(client_->synced.empty());
  EXPECT_TRUE(log_.Contains(engine::LogType::Error, "[GameCenterCloudSaveController]: Skip save \u2014 cloud load "
                                                    "not verified, refusing to risk overwrite."));
  EXPECT_EQ(sender_->events.front(), "load_decode Common DecodeFailed");
}

// Traces the schedule: attempt one at 0 s, attempt two after a 2 s pause, attempt three after a
// further 4 s, so the save ends near 6 s. The checks fall just beside those edges, at 1.9 s, 2.1 s
// and 5.9 s.
TEST_F(GameCenterCloudSaveTest, ASyncRetriesAfterTwoAndFourSecondsAndASecondSaveMeanwhileIsRefused) {
  Verify();
  client_->syncs = {Failure(EGameCenterError::Transport), Failure(EGameCenterError::Transport),
                    GameCenterResult::Ok("")};
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  engine::Task<bool> save = controller_.TrySaveToCloudAsync(PayloadOf("[1]"));
  EXPECT_TRUE(controller_.IsUploading());
  EXPECT_EQ(client_->synced.size(), 1u);
  harness_.RunFor(1.9);
  EXPECT_EQ(client_->synced.size(), 1u) << "no second attempt before two seconds";
  // At 1.9 s the first save is only waiting between attempts, yet it still holds the upload slot.
  // The refused save sends nothing, which is why the count is 2 and not 3 at 2.1 s.
  engine::Task<bool> second = controller_.TrySaveToCloudAsync(PayloadOf("[2]"));
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_FALSE(second.Result()) << "one upload at a time";
  harness_.RunFor(0.2);
  EXPECT_EQ(client_->synced.size(), 2u);
  harness_.RunFor(3.8);
  EXPECT_EQ(client_->synced.size(), 2u) << "the second pause is four seconds";
  ASSERT_TRUE(harness_.RunUntil([&] { return save.IsCompleted(); }, 60));
  EXPECT_TRUE(save.Result());
  EXPECT_NEAR(engine::Time::realtimeSinceStartupAsDouble() - start, 6.0, 0.1);
  EXPECT_FALSE(controller_.IsUploading());
  // The envelope contains a timestamp, so equal texts on the first and third attempts mean that it
  // is not rebuilt and restamped after the pauses.
  EXPECT_EQ(client_->synced[0], client_->synced[2]) << "the same envelope every attempt";
}

// On a conflict the controller reads the remote copy and compares its timestamp. A remote copy 60
// s older loses and the upload is repeated, giving two sync calls and a successful save. One 60 s
// newer wins, so the save returns false after a single call.
TEST_F(GameCenterCloudSaveTest, AConflictYieldsToANewerOrFarFutureRemoteCopyAndRetriesOtherwise) {
  const std::int64_t nowMs = TimeManager::UtcNow().ToUnixMilliseconds();
  const std::int64_t day = GameCenterCloudSaveController::FutureTimestampToleranceMs;
  struct Case {
    const char* name;
    std::int64_t remoteOffsetMs;
    bool yielded;
  } cases[] = {
      {"remote older", -60'000, false},
      {"remote newer", 60'000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto client = std::make_shared<ScriptedClient>();
    auto sender = std::make_shared<RecordingSender>();
    GameCenterCloudSaveController controller(client, storage_, sender);
    // The first answer verifies the cloud for the save; the second is the remote copy read once
    // the upload reports a conflict.
    client->gets = {GameCenterResult::Ok(""), GameCenterResult::Ok(EnvelopeAt(nowMs + c.remoteOffsetMs))};
    engine::Task<CloudLoadResult> load = controller.LoadFromCloudWithStatusAsync();
    ASSERT_TRUE(load.IsCompleted());
    client->syncs = {Failure(EGameCenterError::Conflict, "GameCenterNetworkException"), GameCenterResult::Ok("")};
    engine::Task<bool> save = controller.TrySaveToCloudAsync(PayloadOf("[1]"));
    ASSERT_TRUE(harness_.RunUntil([&] { return save.IsCompleted(); }, 600));
    EXPECT_EQ(save.Result(), !c.yielded);
    EXPECT_EQ(client->synced.size(), c.yielded ? 1u : 2u);
    // Two events precede the verdict, so it sits at index 2. The digit tells whether the remote
    // copy was treated as newer.
    EXPECT_EQ(sender->events[2], std::string("conflict ") + (c.yielded ? "1" : "0"));
  }

  // A remote copy stamped more than a day past the server's now is kept even against a device whose own
  // clock runs further ahead still.
  const std::int64_t serverNowMs = nowMs;
  TimeManager::SetClock(std::make_shared<FixedServerClock>(engine::DateTime::FromUnixMilliseconds(serverNowMs)), true);
  // Puts the device three tolerances ahead while server time stands still. The remote stamp is two
  // tolerances ahead of the server, so by the device's clock it would look one tolerance old and
  // be overwritten; by server time it lies in the future and is kept. The division turns
  // milliseconds into seconds.
  harness_.JumpWallClock(static_cast<double>(3 * day) / 1000);
  auto client = std::make_shared<ScriptedClient>();
  auto sender = std::make_shared<RecordingSender>();
  GameCenterCloudSaveController controller(client, storage_, sender);
  client->gets = {GameCenterResult::Ok(""), GameCenterResult::Ok(EnvelopeAt(serverNowMs + 2 * day))};
  engine::Task<CloudLoadResult> load = controller.LoadFromCloudWithStatusAsync();
  ASSERT_TRUE(load.IsCompleted());
  client->syncs = {Failure(EGameCenterError::Conflict, "GameCenterNetworkException"), GameCenterResult::Ok("")};
  engine::Task<bool> save = controller.TrySaveToCloudAsync(PayloadOf("[1]"));
  ASSERT_TRUE(harness_.RunUntil([&] { return save.IsCompleted(); }, 600));
  EXPECT_FALSE(save.Result());
  EXPECT_EQ(client->synced.size(), 1u);
  EXPECT_EQ(sender->events.back(), "conflict 1");
  // The clock was replaced through a static call, not on this fixture, so it is put back before
  // other tests ask for the time.
  TimeManager::ResetClock();
}

// Two ways for an upload to fail. A permanent error ends the save on its first attempt and
// disables the cloud for the session. Transport errors use up three attempts and return false, but
// leave the cloud available, unlike three failed loads in a row.
TEST_F(GameCenterCloudSaveTest, APermanentSyncFailureSwitchesTheCloudOffAndThreeFailuresGiveUp) {
  Verify();
  client_->syncs = {Failure(EGameCenterError::Outdated, "StoreAppOutdatedException")};
  engine::Task<bool> save = controller_.TrySaveToCloudAsync(PayloadOf("[1]"));
  ASSERT_TRUE(save.IsCompleted());
  EXPECT_FALSE(save.Result());
  EXPECT_FALSE(controller_.IsCloudAvailable());
  EXPECT_TRUE(log_.ContainsPart("Cloud disabled for this session: Outdated"));

  // A new controller is needed because controller_ has just switched its cloud off. Its client
  // gets no sync answers, so all three attempts fail as transport.
  auto client = std::make_shared<ScriptedClient>();
  GameCenterCloudSaveController controller(client, storage_, sender_);
  client->gets = {GameCenterResult::Ok("")};
  engine::Task<CloudLoadResult> load = controller.LoadFromCloudWithStatusAsync();
  ASSERT_TRUE(load.IsCompleted());
  engine::Task<bool> failing = controller.TrySaveToCloudAsync(PayloadOf("[1]"));
  ASSERT_TRUE(harness_.RunUntil([&] { return failing.IsCompleted(); }, 1000));
  EXPECT_FALSE(failing.Result());
  EXPECT_EQ(client->synced.size(), 3u);
  EXPECT_TRUE(controller.IsCloudAvailable());
  EXPECT_TRUE(log_.ContainsPart("[GameCenterCloudSaveController]: Sync attempt 3 failed: Transport"));
}

// Applying comes before reloading. The storage throws on "garbage", the controller turns that into
// a false result and a log line, and the reload count stays at 1.
TEST_F(GameCenterCloudSaveTest, AppliedCloudDataReloadsTheStoragesAndARefusedOneChangesNothing) {
  engine::Task<bool> applied = controller_.UploadToGamedataSilent(PayloadOf("[{\"a\":1}]"));
  ASSERT_TRUE(applied.IsCompleted());
  EXPECT_TRUE(applied.Result());
  EXPECT_EQ(storage_->applied, "[{\"a\":1}]");
  EXPECT_EQ(storage_->loads, 1);
  engine::Task<bool> refused = controller_.UploadToGamedataSilent(PayloadOf("garbage"));
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_FALSE(refused.Result());
  EXPECT_EQ(storage_->loads, 1);
  EXPECT_TRUE(log_.ContainsPart("[GameCenterCloudSaveController]: Failed to apply cloud data: "));
}

// The name decides first: with an empty name, even the description "Conflict" gives Unknown. For
// GameCenterNetworkException the description then separates a conflict from an ordinary transport
// failure. The lower-case socket timeout row shows that the match does not depend on the usual
// capitals.
TEST(GameCenterErrorMapperTest, NamesMapToTheirKinds) {
  struct Case {
    std::optional<std::string> name;
    std::optional<std::string> description;
    EGameCenterError expected;
  } cases[] = {
      {std::nullopt, std::nullopt, EGameCenterError::Unknown},
      {"", "Conflict", EGameCenterError::Unknown},
      {"java.net.sockettimeoutexception", std::nullopt, EGameCenterError::Transport},
      {"IOException", std::nullopt, EGameCenterError::Transport},
      {"GameCenterNetworkException", "HTTP 409 conflict", EGameCenterError::Conflict},
      {"GameCenterNetworkException", "HTTP 500", EGameCenterError::Transport},
      {"UserUnauthorized", std::nullopt, EGameCenterError::Unauthorized},
      {"GameCenterClientError", std::nullopt, EGameCenterError::NotInstalled},
      {"StoreAppNotInstalledException", std::nullopt, EGameCenterError::NotInstalled},
      {"StoreAppOutdatedException", std::nullopt, EGameCenterError::Outdated},
      {"GameCenterCommonException", std::nullopt, EGameCenterError::Common},
      {"ClientNotCreated", std::nullopt, EGameCenterError::Common},
      {"ClientAlreadyExist", std::nullopt, EGameCenterError::Common},
      {"SomethingElse", std::nullopt, EGameCenterError::Unknown},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameCenterErrorMapper::Map(c.name, c.description), c.expected) << c.name.value_or("(none)");
}

TEST(GameCenterClientTest, TheFirstAnswerCountsAndNoneIn35SecondsIsATransportFailure) {
  testing_support::Harness harness;
  engine::LogCapture log;
  auto profile = std::make_shared<sdk::store::FakeGameCenterProfile>();
  GameCenterClient client(profile);
  engine::Task<GameCenterResult> get = client.GetProfileAsync();
  profile->Fail(0, {"UserUnauthorized", "no user"});
  // A second answer to call 0, after the failure has already settled it. The result must remain
  // Unauthorized, which also counts as permanent.
  profile->Succeed(0, {std::string("late")});
  ASSERT_TRUE(get.IsCompleted());
  EXPECT_FALSE(get.Result().Success);
  EXPECT_EQ(get.Result().Error, EGameCenterError::Unauthorized);
  EXPECT_TRUE(get.Result().IsPermanent());

  engine::Task<GameCenterResult> sync = client.SyncProfileAsync("text");
  EXPECT_EQ(profile->calls[1].syncedText, std::optional<std::string>("text"));
  // The limit is approached from both sides: 34 s leaves the call pending, and 1.5 s more makes
  // 35.5 s and ends it. Frames are run after each step so that the waiting code can notice the new
  // time.
  harness.AdvanceRealTime(34);
  harness.RunFrames(2);
  EXPECT_FALSE(sync.IsCompleted());
  harness.AdvanceRealTime(1.5);
  harness.RunFrames(2);
  ASSERT_TRUE(sync.IsCompleted());
  EXPECT_EQ(sync.Result().Error, EGameCenterError::Transport);
  // A timeout reports a name of its own, and the description carries the method that was waiting,
  // so the log and analytics can tell which call hung.
  EXPECT_EQ(sync.Result().ErrorName, std::optional<std::string>("SdkTimeout"));
  EXPECT_EQ(sync.Result().ErrorDescription, std::optional<std::string>("SyncProfileAsync"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[GameCenterClient]: SyncProfileAsync timed out after 35s"));
  profile->Succeed(1, {std::string("too late")});
  EXPECT_FALSE(sync.Result().Success) << "a late answer is ignored";

  profile->supported = false;
  engine::Task<GameCenterResult> unsupported = client.GetProfileAsync();
  ASSERT_TRUE(unsupported.IsCompleted());
  EXPECT_EQ(unsupported.Result().ErrorName, std::optional<std::string>("UnsupportedPlatform"));
  // Still the two calls made above: the unsupported case is answered before a request is made.
  EXPECT_EQ(profile->calls.size(), 2u) << "the SDK is not called";
}

}  // namespace game_center_cloud_save_tests
