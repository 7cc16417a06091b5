/*
 * Checks the client half of profile sync in parts: the HTTP load and save calls, the stamp and
 * play time read from a statistics model, the stored dirty and sync marks, and the text of
 * analytics events. The HTTP tests sign in through the static ServerSession, register a fake
 * answer for the state URL, drive the returned task on the harness until it ends and compare the
 * result with a table row. The stamp and statistics tests work on parsed JSON and need no session.
 */
#include "backend/profile/MetaProfileHttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/auth/ServerSession.h"
#include "backend/profile/MetaProfileAnalytics.h"
#include "backend/profile/MetaProfileLocalState.h"
#include "backend/profile/MetaProfileStatsReader.h"
#include "backend/profile/MetaProfileSyncStamp.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "player/PlayerStatsModel.h"
#include "playerdata/ModelType.h"
#include "sdk/http/FakeHttpClient.h"
#include "tests/support/Harness.h"
#include "tests/support/NullAnalyticsDispatcher.h"

namespace meta_profile_client_tests {

using sdk::http::FakeAnswer;
using sdk::http::Method;

constexpr const char* kMeta = "https://meta.example";
constexpr const char* kStateUrl = "https://meta.example/api/v1/player/state";

// The meta URL set here has the host of kStateUrl, so the client's requests meet the routes the
// tests register. Passing an empty token gives a session with a URL but nothing to authorize with.
void SignIn(const std::string& uuid, std::optional<std::string> token = "tok-1") {
  AuthResolveResponse response;
  response.Uuid = uuid;
  response.Meta = MetaServerInfo{std::string("m1"), std::string(kMeta), std::string("7")};
  response.ConnectToken = std::move(token);
  response.ConnectTokenExpiresInSeconds = 600;
  ServerSession::Set(response);
}

// ServerSession is static, so an account set by one test would still be there in the next.
// Resetting on both sides protects this suite from earlier ones and later ones from it.
class MetaProfileClientTest : public ::testing::Test {
 protected:
  MetaProfileClientTest() { ServerSession::Testing::Reset(); }
  ~MetaProfileClientTest() override { ServerSession::Testing::Reset(); }

  MetaProfileLoadResult Load() {
    engine::Task<MetaProfileLoadResult> task = MetaProfileHttpClient::LoadAsync(http, {});
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }
  MetaProfileSaveResult Save(const std::string& payload) {
    engine::Task<MetaProfileSaveResult> task = MetaProfileHttpClient::SaveAsync(http, payload, {});
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }

  testing_support::Harness h;
  engine::TestDataFolder folder;
  sdk::http::FakeHttpClient http;
};

// Holds both parts of a stamp, the last close time and a session start, plus the play time.
// TotalLaps comes first, so a reader that took the first statistic would report 3 instead of 3600.
constexpr const char* kStats =
    R"({"$type":"UI.PlayerStats.PlayerStatsModel, Assembly-CSharp","Stats":[{"Key":"TotalLaps","Value":3},)"
    R"({"Key":"TotalTimeInGameSeconds","Value":3600}],"DateStats":{"LastTimeClose":"2026-03-10T12:00:00Z"},)"
    R"("Sessions":[{"Start":"2026-03-09T08:00:00Z","End":"2026-03-09T09:00:00Z"}]})";

TEST_F(MetaProfileClientTest, LoadAnswersEndInTheirResults) {
  SignIn("u-1");
  const std::string models = std::string(R"([{"$type":"Wallet","Coins":5},)") + kStats + "]";
  struct Case {
    const char* name;
    FakeAnswer answer;
    EMetaProfileLoadStatus status;
    std::int64_t code;
    // Encodes three expectations: nullopt means no error may be set, an empty string means some
    // non-empty text whose wording is left open, and other text must be the start of the error.
    // The "bad json: " row relies on this, as whatever follows the colon is not compared.
    std::optional<std::string> error;
    std::optional<std::string> uuid;
  };
  // A missing or empty uuid is accepted, while a different one fails even with code 200. The text
  // "true" is not taken for a boolean, and a found profile without a models array fails rather
  // than counting as empty. A 404 is a failure as well: in this table NotFound comes from a 200
  // answer whose found is false.
  const Case cases[] = {
      {"not found, no uuid", FakeAnswer::Status(200, R"({"found":false})"), EMetaProfileLoadStatus::NotFound,
       200, std::nullopt, std::nullopt},
      {"found as text", FakeAnswer::Status(200, R"({"found":"true","data":{"models":[]}})"),
       EMetaProfileLoadStatus::Failed, 200, "found missing", std::nullopt},
      {"another account", FakeAnswer::Status(200, R"({"uuid":"u-2","found":false})"),
       EMetaProfileLoadStatus::Failed, 200, "uuid mismatch", std::nullopt},
      {"empty uuid", FakeAnswer::Status(200, R"({"uuid":"","found":false})"),
       EMetaProfileLoadStatus::NotFound, 200, std::nullopt, ""},
      {"no models", FakeAnswer::Status(200, R"({"found":true,"data":{}})"), EMetaProfileLoadStatus::Failed,
       200, "data.models missing", std::nullopt},
      {"not json", FakeAnswer::Status(200, "<html>"), EMetaProfileLoadStatus::Failed, 200,
       "bad json: ", std::nullopt},
      {"404", FakeAnswer::Status(404, R"({"error":"no route"})"), EMetaProfileLoadStatus::Failed, 404, "",
       std::nullopt},
      {"401", FakeAnswer::Status(401, "expired"), EMetaProfileLoadStatus::Unauthorized, 401, "",
       std::nullopt},
      {"loaded", FakeAnswer::Status(200, R"({"uuid":"u-1","found":true,"data":{"models":)" + models + "}}"),
       EMetaProfileLoadStatus::Loaded, 200, std::nullopt, "u-1"},
  };
  for (const Case& c : cases) {
    http.ClearRoutes();
    http.On(Method::Get, kStateUrl, c.answer);
    const MetaProfileLoadResult result = Load();
    EXPECT_EQ(result.Status, c.status) << c.name;
    EXPECT_EQ(result.HttpCode, c.code) << c.name;
    EXPECT_EQ(result.Uuid, c.uuid) << c.name;
    if (c.error && !c.error->empty()) {
      ASSERT_TRUE(result.Error) << c.name;
      EXPECT_EQ(result.Error->rfind(*c.error, 0), 0u) << c.name << ": " << *result.Error;
    } else if (c.error) {
      EXPECT_TRUE(result.Error && !result.Error->empty()) << c.name << ": the transport's text";
    } else {
      EXPECT_FALSE(result.Error) << c.name;
    }
  }
  // The last row's route is still registered, so this call gets the "loaded" answer again. A new
  // row has to go before that one, or these checks look at the wrong result.
  const MetaProfileLoadResult loaded = Load();
  EXPECT_EQ(loaded.ModelsCount, 2);
  EXPECT_EQ(*loaded.ModelsJson, engine::json::Write(engine::json::Parse(models)));
  EXPECT_EQ(loaded.PlayTimeSeconds, 3600);
  ASSERT_TRUE(loaded.SyncStamp);

  const sdk::http::Request sent = http.Requests().back();
  EXPECT_EQ(sent.headers, (sdk::http::Headers{{"Accept", "application/json"},
                                              {"Authorization", "Bearer tok-1"},
                                              {"X-Client-Version", engine::Application::Version()}}));
  EXPECT_EQ(sent.timeoutSeconds, 15);
}

// The route is there so that a request, if one went out, would be answered and counted; the final
// count of 0 shows that the checks come before the transport. Without a session both URL and token
// are absent and the URL error is reported, so the URL is checked first.
TEST_F(MetaProfileClientTest, WithoutAUrlOrATokenNothingIsSent) {
  http.On(Method::Get, kStateUrl, FakeAnswer::Status(200, R"({"found":false})"));
  MetaProfileLoadResult result = Load();
  EXPECT_EQ(result.Status, EMetaProfileLoadStatus::Failed);
  EXPECT_EQ(result.Error, "No meta url");
  SignIn("u-1", std::string());
  result = Load();
  EXPECT_EQ(result.Status, EMetaProfileLoadStatus::Unauthorized);
  EXPECT_EQ(result.HttpCode, 401);
  EXPECT_EQ(result.Error, "No connect token");
  EXPECT_EQ(Save("{}").Error, "No connect token");
  EXPECT_EQ(http.Count(), 0u);
}

TEST_F(MetaProfileClientTest, SaveAnswersEndInTheirResults) {
  SignIn("u-1");
  struct Case {
    FakeAnswer answer;
    EMetaProfileSaveStatus status;
    std::optional<std::string> savedAt;
  };
  // Codes 400, 403 and 413 end as Rejected, apart from 401 and 500, so a caller can tell a refused
  // upload from a failed one. A 200 with an empty body still counts as saved, without a saved-at,
  // and a numeric savedAt is handed back as its digits.
  const Case cases[] = {
      {FakeAnswer::Status(413, "too big"), EMetaProfileSaveStatus::Rejected, std::nullopt},
      {FakeAnswer::Status(400, "bad"), EMetaProfileSaveStatus::Rejected, std::nullopt},
      {FakeAnswer::Status(403, "no"), EMetaProfileSaveStatus::Rejected, std::nullopt},
      {FakeAnswer::Status(401, "expired"), EMetaProfileSaveStatus::Unauthorized, std::nullopt},
      {FakeAnswer::Status(500, "oops"), EMetaProfileSaveStatus::Failed, std::nullopt},
      {FakeAnswer::Status(200, ""), EMetaProfileSaveStatus::Saved, std::nullopt},
      {FakeAnswer::Status(200, R"({"savedAt":"2026-03-10T12:00:00Z"})"), EMetaProfileSaveStatus::Saved,
       "2026-03-10T12:00:00Z"},
      {FakeAnswer::Status(200, R"({"savedAt":1741608000})"), EMetaProfileSaveStatus::Saved, "1741608000"},
  };
  for (const Case& c : cases) {
    http.ClearRoutes();
    http.On(Method::Post, kStateUrl, c.answer);
    const MetaProfileSaveResult result = Save(R"({"models":[]})");
    EXPECT_EQ(result.Status, c.status) << c.answer.status << " " << c.answer.body;
    EXPECT_EQ(result.HttpCode, c.answer.status);
    EXPECT_EQ(result.SavedAt, c.savedAt) << c.answer.body;
  }
  const sdk::http::Request sent = http.Requests().back();
  EXPECT_EQ(sent.body, R"({"models":[]})");
  EXPECT_EQ(sent.headers, (sdk::http::Headers{{"Content-Type", "application/json"},
                                              {"Accept", "application/json"},
                                              {"Authorization", "Bearer tok-1"},
                                              {"X-Client-Version", engine::Application::Version()}}));
  EXPECT_EQ(sent.timeoutSeconds, 60);
}

TEST(MetaProfileSyncStampTest, TheStampReadsTheStatisticsModelInEitherListForm) {
  // The reader recognises the model by this name. If PlayerStatsModel is renamed or moved and the
  // constant is not, the test stops here with a clear cause.
  ASSERT_EQ(MetaProfileStatsReader::StatsTypeName, ModelType::Of<PlayerStatsModel>().FullName());
  const std::int64_t close = engine::DateTime(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
  const std::int64_t start = engine::DateTime(2026, 3, 9, 8, 0, 0, 0, engine::DateTimeKind::Utc).Ticks();
  // A start without the trailing Z is read as local time, so this expected value depends on the
  // time zone of the machine; it equals start where that zone is UTC.
  const std::int64_t localStart =
      engine::DateTime(2026, 3, 9, 8, 0, 0, 0, engine::DateTimeKind::Local).ToUniversalTime().Ticks();
  const std::string type = R"("$type":" UI.PlayerStats.PlayerStatsModel , Assembly-CSharp")";
  struct Case {
    std::string model;
    std::optional<std::string> stamp;
  };
  // A stamp is the close ticks, a colon, then the session start ticks, with 0 for an absent part:
  // a close time alone ends in ":0", a session alone begins with "0:", and a null close time gives
  // "0:0". A date that cannot be parsed gives no stamp at all, which keeps it apart from a missing
  // one, and so does a model of another type.
  const Case cases[] = {
      {kStats, std::to_string(close) + ":" + std::to_string(start)},
      {"{" + type + R"(,"DateStats":{"LastTimeClose":"2026-03-10T12:00:00Z"}})",
       std::to_string(close) + ":0"},
      {"{" + type + R"(,"Sessions":[{"Start":"2026-03-09T08:00:00Z"}]})", "0:" + std::to_string(start)},
      {"{" + type + R"(,"Sessions":{"$type":"List","$values":[{"Start":"2026-03-09T08:00:00Z"}]}})",
       "0:" + std::to_string(start)},
      {"{" + type + R"(,"Sessions":[{"Start":"2026-03-09T08:00:00"}]})", "0:" + std::to_string(localStart)},
      {"{" + type + R"(,"DateStats":{"LastTimeClose":null}})", "0:0"},
      {"{" + type + R"(,"DateStats":{"LastTimeClose":"not a date"}})", std::nullopt},
      {R"({"$type":"Wallet","Sessions":[]})", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MetaProfileSyncStamp::FromModel(engine::json::Parse(c.model)), c.stamp) << c.model;
  }
  EXPECT_EQ(MetaProfileSyncStamp::FromModels(
                engine::json::Parse(std::string("[{\"$type\":\"Wallet\"},") + kStats + "]")),
            cases[0].stamp);
}

TEST(MetaProfileStatsReaderTest, PlayTimeIsTheTotalTimeStatisticOrZeroAndABadListRaises) {
  struct Case {
    const char* stats;
    std::int64_t seconds;
  };
  for (const Case c : {Case{R"([{"Key":"TotalTimeInGameSeconds","Value":42}])", 42},
                       Case{R"({"$values":[{"Key":"TotalTimeInGameSeconds","Value":7}]})", 7},
                       Case{R"([{"Key":"TotalTimeInGameSeconds"}])", 0},
                       Case{R"([{"Key":"TotalLaps","Value":9}])", 0}, Case{"null", 0}}) {
    const engine::Json model = engine::json::Parse(
        std::string(R"({"$type":"UI.PlayerStats.PlayerStatsModel","Stats":)") + c.stats + "}");
    EXPECT_EQ(MetaProfileStatsReader::ReadPlayTimeSeconds(&model), c.seconds) << c.stats;
  }
  EXPECT_EQ(MetaProfileStatsReader::ReadPlayTimeSeconds(nullptr), 0);
  // The entry exists but its value is text, which throws instead of reading as 0 like an absent
  // Value does. Callers have to be ready for that.
  const engine::Json bad = engine::json::Parse(
      R"({"$type":"UI.PlayerStats.PlayerStatsModel","Stats":[{"Key":"TotalTimeInGameSeconds","Value":"x"}]})");
  EXPECT_ANY_THROW(MetaProfileStatsReader::ReadPlayTimeSeconds(&bad));
}

class MetaProfileLocalStateTest : public ::testing::Test {
 protected:
  MetaProfileLocalStateTest() { ServerSession::Testing::Reset(); }
  ~MetaProfileLocalStateTest() override { ServerSession::Testing::Reset(); }
  engine::TestDataFolder folder;
  MetaProfileLocalState state;
};

TEST_F(MetaProfileLocalStateTest, DirtyMarksFollowTheSessionAndTheLastSyncedAccount) {
  // A becomes the last synced owner of the local data before B signs in. The argument of MarkDirty
  // then decides: false leaves B unmarked, true marks the session's account.
  state.MarkSynced("A", std::string("1:2"));
  SignIn("B");
  state.MarkDirty(false);
  EXPECT_EQ(state.DirtyUuid(), "") << "B's server state is unknown and the data was synced with A";
  state.MarkDirty(true);
  EXPECT_EQ(state.DirtyUuid(), "B");
  EXPECT_FALSE(engine::Prefs::HasUnsavedChanges());

  // With the session gone, the last synced account takes its place. That is now B, so even
  // MarkDirty(false) marks it.
  ServerSession::Clear();
  state.MarkSynced("B", std::nullopt);
  EXPECT_EQ(state.DirtyUuid(), "");
  EXPECT_EQ(state.SyncStamp(), "") << "no stamp deletes it";
  state.MarkDirty(false);
  EXPECT_TRUE(state.IsDirtyFor("B")) << "without a session the last synced account is marked";
  EXPECT_FALSE(state.IsDirtyFor("A"));
}

TEST_F(MetaProfileLocalStateTest, StampsOfTheLastSyncAndTheUploadInProgressCountAsUnchanged) {
  // Nothing is synced yet, so both stored stamps read as empty. Matching an empty server stamp
  // against them would make an unknown server look unchanged.
  EXPECT_FALSE(state.IsServerUnchangedSinceSync(std::string())) << "empty never matches the empty stores";
  EXPECT_FALSE(state.IsServerUnchangedSinceSync(std::nullopt));
  state.MarkSynced("A", std::string("10:20"));
  // The stamp being uploaded is kept beside the last synced one. If the upload arrives but its
  // answer is lost, the next load brings 30:20, and this match keeps it from looking like a change
  // made elsewhere.
  state.MarkSending(std::string("30:20"));
  EXPECT_TRUE(state.IsServerUnchangedSinceSync(std::string("10:20")));
  EXPECT_TRUE(state.IsServerUnchangedSinceSync(std::string("30:20")));
  EXPECT_FALSE(state.IsServerUnchangedSinceSync(std::string("40:20")));

  SignIn("A");
  state.MarkDirty(true);
  // The last argument tells whether the upload covered the latest change. With false the sync
  // stamp moves on and the pending one is cleared, but the dirty mark stays for the later change.
  state.MarkSaved("A", std::string("t1"), std::string("30:20"), false);
  EXPECT_EQ(state.DirtyUuid(), "A") << "a newer trigger keeps the mark";
  EXPECT_EQ(state.PendingStamp(), "");
  EXPECT_EQ(state.SyncStamp(), "30:20");
  state.MarkSaved("A", std::string(), std::string("30:20"), true);
  EXPECT_EQ(state.DirtyUuid(), "");
  EXPECT_EQ(state.LastAckSavedAt(), "t1") << "an empty saved-at keeps the last";
  EXPECT_EQ(state.SyncedUuid(), "A");
}

class RecordingDispatcher final : public testing_support::NullAnalyticsDispatcher {
 public:
  // Writes the parameters in the order given, so a swapped or missing one shows in a plain string
  // comparison. The invariant culture keeps numbers independent of the machine's locale.
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    std::string line = name;
    for (const auto& p : parameters)
      line += " " + p.Key + "=" + p.Value.ToString(engine::CultureInfo::Invariant());
    events.push_back(line);
  }
  std::vector<std::string> events;
};

TEST(MetaProfileAnalyticsTest, EventsCarryTheirParametersInOrderAndAReasonIsCut) {
  auto dispatcher = std::make_shared<RecordingDispatcher>();
  MetaProfileAnalytics analytics(engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>>(
      [dispatcher] { return engine::di::Optional<IAnalyticsEventDispatcher>(dispatcher); }));
  analytics.LoadFailed("500", 2);
  analytics.SaveBlockedShrunk(10, 4);
  // A reason of 200 characters is cut to 120, and a missing one is still sent as an empty Reason,
  // so the parameter is present in both events.
  analytics.ApplyFailed(std::string(200, 'x'));
  analytics.ApplyFailed(std::nullopt);
  EXPECT_EQ(dispatcher->events,
            (std::vector<std::string>{"MetaProfileLoadFailed Code=500 Attempt=2",
                                      "MetaProfileSaveBlockedShrunk ServerModels=10 LocalModels=4",
                                      "MetaProfileApplyFailed Reason=" + std::string(120, 'x'),
                                      "MetaProfileApplyFailed Reason="}));
}

}  // namespace meta_profile_client_tests
