/*
 * Tests cloud storage in the data folder, against local HTTP servers and through a scripted fake.
 * Make builds a LocalStorage around the fixture's auth and the current `http` client; references
 * from Ref then carry uploads, downloads and listings to it. Access depends on that shared auth
 * object, so tests sign in, sign out or age the token to change what the next operation may do.
 * With a base URL configured the same calls become HTTP requests, and status codes are mapped to
 * the same storage errors as local refusals.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "engine/MainThread.h"
#include "engine/codec/Md5.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "sdk/cloud/Identity.h"
#include "sdk/cloud/Storage.h"
#include "sdk/http/LocalHttpClient.h"
#include "sdk/tests/CloudTestSupport.h"
#include "tests/support/FakeJsonServer.h"
#include "tests/support/FakeStorageServer.h"

namespace cloud_storage_tests {

using engine::Bytes;
using engine::ToBytes;
using sdk::Scripted;
using sdk::cloud::FakeStorage;
using sdk::cloud::LocalAuth;
using sdk::cloud::LocalStorage;
using sdk::cloud::Storage;
using sdk::cloud::StorageException;
using sdk::cloud::StorageReference;
namespace Code = sdk::cloud::StorageErrorCode;
using ::testing::ElementsAre;

// Drops the result so that tasks of different types can share one variable. A failure still comes
// through, because co_await rethrows it. The task is taken by value, so the coroutine frame owns
// it for as long as it runs.
template <typename T>
engine::Task<> Discard(engine::Task<T> task) {
  co_await task;
}

class CloudStorageTest : public sdk_cloud_tests::CloudTest {
 protected:
  // Needs `http` to be set beforehand when a test goes over the network, and has to run before Ref
  // or ReadText, which use `storage`. An argument replaces the default settings completely,
  // including the bucket.
  void Make(nlohmann::json cloud = {{"defaultBucket", "gs://game-bucket"}}) {
    storage = std::make_shared<LocalStorage>(auth, Settings(std::move(cloud)), http);
    storage->Knobs().SetLatency(0.01, 0.05);
  }
  // Returns the uid because a user's own objects live under "users/<uid>/", and tests build their
  // paths from it.
  std::string SignIn() { return Await(auth->SignInAnonymouslyAsync()).User.UserId; }
  // Makes a new reference from the current `storage` on each call, so nothing is left over from an
  // earlier Make.
  StorageReference Ref(const std::string& path) { return Storage::DefaultInstance(storage).Child(path); }
  std::string ReadText(const std::string& path) {
    return engine::BytesToString(Await(Ref(path).GetBytesAsync()));
  }

  std::shared_ptr<LocalAuth> auth = std::make_shared<LocalAuth>(sdk::LocalKnobSettings{0, 0, 0, 0});
  std::shared_ptr<sdk::http::IHttpClient> http;
  std::shared_ptr<LocalStorage> storage;
};

TEST_F(CloudStorageTest, UploadsDownloadsAndListsInTheDataFolder) {
  Make();
  const auto uid = SignIn();
  const std::string save = "users/" + uid + "/slot1/gameData.json";
  const std::string content = R"({"coins":12})";

  const auto meta = Await(Ref(save).PutBytesAsync(ToBytes(content)));
  // The text {"coins":12} is 12 bytes long. The hash is the MD5 in base64, not in hex.
  EXPECT_EQ(meta.SizeBytes, 12);
  EXPECT_EQ(meta.Md5Hash, engine::Md5Base64(content));
  EXPECT_EQ(meta.Path, save);
  EXPECT_EQ(meta.Bucket, "game-bucket");
  EXPECT_EQ(engine::fs::ReadAllText(data.Path() + "/sdk/storage/game-bucket/" + save), content);
  EXPECT_EQ(ReadText(save), content);

  // The stream is a local of the test and is read by an upload that is awaited in the same
  // statement, so it stays alive throughout.
  std::istringstream stream("payload");
  Await(Ref("configs/b/c.json").PutStreamAsync(stream));
  Await(Ref("configs/a.json").PutBytesAsync(ToBytes("{}")));
  // Another user's object, put there behind the service's back: never listed for this user.
  engine::fs::CreateDirectory(data.Path() + "/sdk/storage/game-bucket/users/someone");
  engine::fs::WriteAllText(data.Path() + "/sdk/storage/game-bucket/users/someone/x", "secret");

  // Listing goes down into subfolders and gives full paths in sorted order, though b/c.json was
  // uploaded before a.json.
  EXPECT_THAT(Await(Ref("configs").ListAllAsync()), ElementsAre("configs/a.json", "configs/b/c.json"));
  // Listing the root leaves out objects the user may not read, without failing. The user's own
  // save is included.
  EXPECT_THAT(Await(Storage::DefaultInstance(storage).RootReference().ListAllAsync()),
              ElementsAre("configs/a.json", "configs/b/c.json", save));
  EXPECT_EQ(ReadText("configs/b/c.json"), "payload");
}

// Bytes the caller keeps sharing (a kept payload) are written as they are and let go of once written, so the
// caller can refill the same buffer for the next upload; a bad path faults the task, not the call.
TEST_F(CloudStorageTest, SharedBytesAreWrittenAsTheyAreAndLetGoOfOnceWritten) {
  Make();
  const auto uid = SignIn();
  const std::string save = "users/" + uid + "/Dev/gameData.json";
  const auto bytes = std::make_shared<Bytes>(ToBytes(R"({"coins":12})"));

  // Converting to a pointer to const bytes selects the sharing upload, while the test keeps its
  // own pointer and can change the buffer later.
  const auto meta = Await(Ref(save).PutBytesAsync(std::shared_ptr<const Bytes>(bytes)));
  EXPECT_EQ(meta.SizeBytes, 12);
  EXPECT_EQ(meta.Md5Hash, engine::Md5Base64(std::string_view(R"({"coins":12})")));
  EXPECT_EQ(meta.Path, save);
  EXPECT_EQ(meta.Bucket, "game-bucket");
  EXPECT_EQ(engine::fs::ReadAllText(data.Path() + "/sdk/storage/game-bucket/" + save), R"({"coins":12})");
  // A count of one means that only the test still holds the buffer. The refill below depends on
  // this: changing bytes that an upload was still reading would be a data race.
  EXPECT_EQ(bytes.use_count(), 1) << "the storage let go of the bytes";

  *bytes = ToBytes(R"({"coins":13})");
  Await(Ref(save).PutBytesAsync(std::shared_ptr<const Bytes>(bytes)));
  EXPECT_EQ(ReadText(save), R"({"coins":13})");
  EXPECT_EQ(bytes.use_count(), 1);

  engine::Task<sdk::cloud::StorageMetadata> bad;
  // Making the call must not throw, even with ".." in the path. The error is stored in the task
  // and appears when it is awaited.
  EXPECT_NO_THROW(bad = storage->PutSharedAsync("", "configs/../x", bytes, {}));
  const auto e = AwaitError<StorageException>(std::move(bad));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->ErrorCode, Code::InvalidPath);
}

TEST_F(CloudStorageTest, CompletionsArriveOnTheMainThreadAfterWorkerIo) {
  Make();
  SignIn();
  bool resumedOnMain = false;
  // A named lambda: the coroutine reads its captures after the first suspension, so the closure has to
  // outlive the flow.
  auto body = [&]() -> engine::Task<> {
    co_await Ref("configs/x").PutBytesAsync(ToBytes("1"));
    co_await Ref("configs/x").GetBytesAsync();
    // Read after two awaited operations, so it shows which thread the coroutine resumes on once
    // its file work is done. The flag starts false, so a flow that never got here would fail the
    // test.
    resumedOnMain = engine::MainThread::IsMainThread();
  };
  auto flow = body();
  Await(std::move(flow));
  EXPECT_TRUE(resumedOnMain);
}

struct AccessCase {
  // Used as the generated test's name, so it has to be unique and may hold only characters that
  // googletest accepts there.
  const char* name;
  bool signedIn;
  // "{uid}" is replaced with the signed-in uid.
  std::string path;
  bool write;
  int expectedCode;  // 0: allowed
  int expectedHttp;
  // A write of bytes the caller keeps sharing.
  bool shared = false;
};

// Joins the storage fixture with a parameter, so each table row runs with a new auth object and
// storage.
class CloudStorageAccessTest : public CloudStorageTest, public ::testing::WithParamInterface<AccessCase> {};

TEST_P(CloudStorageAccessTest, FollowsTheOwnershipRule) {
  const auto& c = GetParam();
  Make();
  // Objects that exist, so that only the rule decides.
  const auto owner = SignIn();
  Await(Ref("configs/table.json").PutBytesAsync(ToBytes("t")));
  Await(Ref("users/" + owner + "/save.json").PutBytesAsync(ToBytes("s")));
  if (!c.signedIn) auth->SignOut();

  std::string path = c.path;
  // Replaces the five characters of "{uid}". The uid was saved before any sign-out, so a
  // signed-out case still points at an object that exists.
  if (const auto at = path.find("{uid}"); at != std::string::npos) path.replace(at, 5, owner);
  // `shared` is looked at first and always means an upload; `write` only decides between upload
  // and download when it is false. Discard gives all three branches the same type, as the
  // conditional operator needs.
  auto task = c.shared  ? Discard(Ref(path).PutBytesAsync(std::make_shared<const Bytes>(ToBytes("new"))))
              : c.write ? Discard(Ref(path).PutBytesAsync(ToBytes("new")))
                        : Discard(Ref(path).GetBytesAsync());
  if (c.expectedCode == 0) {
    EXPECT_NO_THROW(Await(std::move(task)));
  } else if (const auto e = AwaitError<StorageException>(std::move(task))) {
    EXPECT_EQ(e->ErrorCode, c.expectedCode);
    EXPECT_EQ(e->HttpResultCode, c.expectedHttp);
  }
}

// The table spells out the rule: anyone may read configs, writing there takes a user, and a save
// belongs to its owner. No user gives 401, the wrong user 403. The 404 case uses the user's own
// folder, so access is allowed and only the object is missing. The shared rows show that uploads
// of shared bytes follow the same rule.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloudStorageAccessTest,
    ::testing::Values(
        AccessCase{"PublicReadWithoutUser", false, "configs/table.json", false, 0, 0},
        AccessCase{"PublicWriteNeedsUser", false, "configs/table.json", true, Code::NotAuthenticated, 401},
        AccessCase{"OwnSaveReadWithoutUser", false, "users/{uid}/save.json", false, Code::NotAuthenticated,
                   401},
        AccessCase{"OwnSaveWrite", true, "users/{uid}/save.json", true, 0, 0},
        AccessCase{"OtherUsersSave", true, "users/other/save.json", false, Code::NotAuthorized, 403},
        AccessCase{"MissingObject", true, "users/{uid}/none.json", false, Code::ObjectNotFound, 404},
        AccessCase{"SharedPublicWriteNeedsUser", false, "configs/table.json", true, Code::NotAuthenticated,
                   401, true},
        AccessCase{"SharedOwnSaveWrite", true, "users/{uid}/save.json", true, 0, 0, true},
        AccessCase{"SharedWriteToOtherUsersSave", true, "users/other/save.json", true, Code::NotAuthorized,
                   403, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudStorageTest, AnExpiredTokenIsRejectedUntilAForcedRefresh) {
  Make();
  const auto uid = SignIn();
  const std::string save = "users/" + uid + "/save.json";
  Await(Ref(save).PutBytesAsync(ToBytes("v1")));

  // One second past the token's hour. The user stays signed in, but the stale token is refused as
  // if nobody were.
  h.JumpWallClock(3601);
  const auto e = AwaitError<StorageException>(Ref(save).GetBytesAsync());
  ASSERT_TRUE(e);
  EXPECT_EQ(e->ErrorCode, Code::NotAuthenticated);
  // Even objects anyone may read refuse a stale token rather than ignore it.
  EXPECT_TRUE(AwaitError<StorageException>(Ref("configs/any").GetBytesAsync()));

  // The forced refresh is enough to get access back; no new sign-in is needed, and the object is
  // unchanged.
  Await(auth->GetIdTokenAsync(true));
  EXPECT_EQ(ReadText(save), "v1");
  EXPECT_EQ(auth->TokenRefreshes(), 1);
}

TEST_F(CloudStorageTest, ACancelledUploadWritesNothing) {
  Make();
  SignIn();
  // Replaces the short latency from Make with a full second, so the upload is still waiting when
  // it is cancelled three frames later.
  storage->Knobs().SetLatency(1, 1);
  engine::CancellationTokenSource cancel;
  auto put = Ref("configs/a.json").PutBytesAsync(ToBytes("x"), std::nullopt, cancel.Token());
  h.RunFrames(3);
  cancel.Cancel();
  // Pump lets the task finish but leaves it with the test, so its cancelled state can be examined
  // before the result is read.
  ASSERT_TRUE(Pump(put));
  EXPECT_TRUE(put.IsCancelled());
  EXPECT_THROW(put.Result(), engine::OperationCanceled);
  // Runs well past the one-second latency, so a write that was merely delayed would have happened
  // by the time the file is looked for.
  h.RunFor(2);
  EXPECT_FALSE(engine::fs::FileExists(data.Path() + "/sdk/storage/game-bucket/configs/a.json"));
}

TEST_F(CloudStorageTest, RefusesUnsafePathsAndOversizedDownloads) {
  // Sets a download limit of 10 bytes, small enough for the files below to fall on either side of
  // it.
  Make({{"storage", {{"maxDownloadBytes", 10}}}});
  SignIn();
  // Refused forms are a parent or "." segment, an empty segment, a leading or trailing slash, and
  // a backslash. Each path is turned down whole, not tidied into a valid one.
  for (const std::string path :
       {"..", "configs/../users/x", "configs//a", "/etc/passwd", "configs\\a", "configs/./a", "configs/"}) {
    SCOPED_TRACE(path);
    // Straight through the service: a reference would trim the slashes at the ends.
    const auto e = AwaitError<StorageException>(storage->PutAsync("", path, ToBytes("x"), std::nullopt, {}));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ErrorCode, Code::InvalidPath);
  }
  EXPECT_FALSE(engine::fs::DirectoryExists(data.Path() + "/sdk/storage/etc"));

  // Exactly 10 bytes may be read and 11 may not, so the limit is inclusive. It applies to
  // downloads only: both uploads succeed.
  Await(Ref("configs/ten").PutBytesAsync(ToBytes("0123456789")));
  Await(Ref("configs/eleven").PutBytesAsync(ToBytes("0123456789A")));
  EXPECT_EQ(ReadText("configs/ten"), "0123456789");
  // The cap holds whatever the caller allows, and a smaller allowance holds too.
  const auto big = AwaitError<StorageException>(Ref("configs/eleven").GetBytesAsync());
  ASSERT_TRUE(big);
  EXPECT_EQ(big->ErrorCode, Code::DownloadSizeExceeded);
  // The object fits the configured 10 bytes but not the caller's 4, so the smaller of the two
  // limits decides.
  const auto small = AwaitError<StorageException>(Ref("configs/ten").GetBytesAsync(4));
  ASSERT_TRUE(small);
  EXPECT_EQ(small->ErrorCode, Code::DownloadSizeExceeded);
}

TEST_F(CloudStorageTest, ReferencesFromAddressesAndUrls) {
  Make();
  const Storage saves(storage, "gs://save-bucket");
  EXPECT_EQ(saves.Bucket(), "save-bucket");
  // Slashes at the ends are trimmed and the parts joined with one: "/users/u1/" and
  // "gameData.json" give "users/u1/gameData.json".
  EXPECT_EQ(saves.Child("/users/u1/").Child("gameData.json").Path(), "users/u1/gameData.json");
  EXPECT_EQ(Storage::DefaultInstance(storage).Bucket(), "game-bucket");

  struct UrlCase {
    std::string url, bucket, path;
  };
  // In the https form the bucket follows /b/ and the object follows /o/. The object name is
  // percent-decoded, so "tables%2Fa%20b.json" becomes "tables/a b.json", and the query is dropped.
  // A gs address with only a bucket refers to its root, with an empty path.
  for (const auto& c :
       {UrlCase{"gs://b1/tables/Shop.json", "b1", "tables/Shop.json"}, UrlCase{"gs://b1", "b1", ""},
        UrlCase{"https://storage.example.com/v0/b/b2.appspot.com/o/tables%2Fa%20b.json?alt=media&token=t",
                "b2.appspot.com", "tables/a b.json"}}) {
    SCOPED_TRACE(c.url);
    // The bucket named in the address is used, not the "save-bucket" that this Storage was made
    // with.
    const auto ref = saves.GetReferenceFromUrl(c.url);
    EXPECT_EQ(ref.Bucket(), c.bucket);
    EXPECT_EQ(ref.Path(), c.path);
  }
  // Refused are an unknown scheme, a web address without the bucket and object parts, a gs address
  // without a bucket, and a bare path.
  for (const auto* bad : {"ftp://x/y", "https://example.com/file.json", "gs://", "tables/a.json"}) {
    SCOPED_TRACE(bad);
    try {
      saves.GetReferenceFromUrl(bad);
      // Reached only if no exception was thrown, which would otherwise let the case pass
      // unnoticed.
      ADD_FAILURE() << "accepted";
    } catch (const StorageException& e) {
      EXPECT_EQ(e.ErrorCode, Code::InvalidPath);
    }
  }
}

TEST_F(CloudStorageTest, OverHttpAgainstTheStorageServer) {
  testing_support::FakeStorageServer server;
  server.Start();
  // Set before Make, because the storage is given its client when it is built. The base URL can
  // only be read once the server has started.
  http = std::make_shared<sdk::http::LocalHttpClient>();
  Make({{"defaultBucket", "game-bucket"}, {"storage", {{"baseUrl", server.BaseUrl()}}}});
  ASSERT_TRUE(storage->UsesHttp());
  const auto uid = SignIn();
  // The token exists only after signing in, so the server is told about it here, before the first
  // request.
  server.AcceptToken(*auth->CachedIdToken());
  // The space in the name checks that paths are escaped in the request and come back unchanged in
  // the listing.
  const std::string save = "users/" + uid + "/save 1.json";

  const auto meta = Await(Ref(save).PutBytesAsync(ToBytes("hello")));
  EXPECT_EQ(meta.SizeBytes, 5);
  EXPECT_EQ(meta.Md5Hash, engine::Md5Base64(std::string_view("hello")));
  EXPECT_EQ(server.GetObject("game-bucket", save), "hello");
  EXPECT_EQ(server.Requests().back().Header("Authorization"), "Bearer " + *auth->CachedIdToken());

  server.PutObject("game-bucket", "users/" + uid + "/other.json", "x");
  server.PutObject("game-bucket", "configs/a.json", "a");
  EXPECT_EQ(ReadText(save), "hello");
  // Only objects under the given prefix are listed, so configs/a.json is left out, and
  // "other.json" sorts before "save 1.json".
  EXPECT_THAT(Await(Ref("users/" + uid).ListAllAsync()),
              ElementsAre("users/" + uid + "/other.json", "users/" + uid + "/save 1.json"));

  // Error statuses map to the fixed codes.
  struct StatusCase {
    int status, code;
  };
  for (const auto c : {StatusCase{404, Code::ObjectNotFound}, StatusCase{401, Code::NotAuthenticated},
                       StatusCase{403, Code::NotAuthorized}}) {
    SCOPED_TRACE(c.status);
    // The object exists and the token is good, so the error comes from the forced status alone,
    // which is also kept in HttpResultCode.
    server.FailNext(c.status);
    const auto e = AwaitError<StorageException>(Ref(save).GetBytesAsync());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ErrorCode, c.code);
    EXPECT_EQ(e->HttpResultCode, c.status);
  }
  const auto missing = AwaitError<StorageException>(Ref("configs/none.json").GetBytesAsync());
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->ErrorCode, Code::ObjectNotFound);

  // A token the server no longer takes is a 401 until a renewed one is sent.
  server.RevokeTokens();
  server.AcceptToken("someone-else");
  const auto rejected = AwaitError<StorageException>(Ref(save).PutBytesAsync(ToBytes("v2")));
  ASSERT_TRUE(rejected);
  EXPECT_EQ(rejected->ErrorCode, Code::NotAuthenticated);
  // The forced refresh gives a new token, which the server has to be told to accept before the
  // upload is repeated. The rejected upload is not repeated by itself.
  server.AcceptToken(Await(auth->GetIdTokenAsync(true)));
  Await(Ref(save).PutBytesAsync(ToBytes("v2")));
  EXPECT_EQ(server.GetObject("game-bucket", save), "v2");
}

TEST_F(CloudStorageTest, AnUploadAnswerWithAMalformedSizeKeepsTheSizeSent) {
  testing_support::FakeJsonServer server;
  // Two answers used in order. The first size has letters after its digits and is ignored as a
  // whole, so the 5 bytes sent are reported and not 12. The second is a valid 7 and is used even
  // though 5 were sent. The hash is taken from the first answer despite its bad size.
  server.On("POST", "/v0/b/*",
            {testing_support::ServerAnswer::Json(200, R"({"size":"12abc","md5Hash":"server-md5"})"),
             testing_support::ServerAnswer::Json(200, R"({"size":"7"})")});
  server.Start();
  http = std::make_shared<sdk::http::LocalHttpClient>();
  Make({{"defaultBucket", "game-bucket"}, {"storage", {{"baseUrl", server.BaseUrl()}}}});
  SignIn();

  const auto kept = Await(Ref("configs/a.json").PutBytesAsync(ToBytes("hello")));
  EXPECT_EQ(kept.SizeBytes, 5);
  EXPECT_EQ(kept.Md5Hash, "server-md5");
  EXPECT_EQ(Await(Ref("configs/a.json").PutBytesAsync(ToBytes("hello"))).SizeBytes, 7);
}

TEST_F(CloudStorageTest, ADownloadIsStoppedAtItsCapWhileItStreams) {
  testing_support::FakeJsonServer server;
  // One 64 KiB text is far below the 1 MiB allowed, so the limit can only be passed because the
  // answer does not end. A client that waited for the whole body would never finish.
  auto endless = testing_support::ServerAnswer::Text(200, std::string(64 * 1024, 'p')).Endless();
  endless.contentType = "application/octet-stream";
  server.On("GET", "/v0/b/*", endless);
  server.Start();
  http = std::make_shared<sdk::http::LocalHttpClient>();
  Make({{"defaultBucket", "game-bucket"}, {"storage", {{"baseUrl", server.BaseUrl()}}}});

  // The caller's allowance of 1024 * 1024 is the 1048576 bytes named in the error message.
  const auto e = AwaitError<StorageException>(Ref("configs/a.json").GetBytesAsync(1024 * 1024));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->ErrorCode, Code::DownloadSizeExceeded);
  EXPECT_THAT(e->what(), testing::HasSubstr("more than the 1048576 bytes allowed"));
}

// Does not use the storage fixture, so it makes and boots its own harness before using any tasks.
TEST(CloudFakeStorageTest, ScriptsErrorsPerCallAndRecordsThem) {
  testing_support::Harness h;
  h.Boot();
  auto fake = std::make_shared<FakeStorage>();
  fake->SetObject("", "users/u/save.json", "s");
  // Applies to the next call only: the first read fails and the second reaches the stored object.
  // Both finish without a frame being run, and both are recorded.
  fake->ScriptNext(Scripted<>::Fault(StorageException(Code::NotAuthenticated, 401, "expired")));
  const auto ref = Storage::DefaultInstance(fake).Child("users/u/save.json");

  auto first = ref.GetBytesAsync();
  ASSERT_TRUE(first.IsFailed());
  EXPECT_THROW(first.Result(), StorageException);
  auto second = ref.GetBytesAsync();
  ASSERT_TRUE(second.IsSucceeded());
  EXPECT_EQ(engine::BytesToString(second.Result()), "s");
  EXPECT_EQ(fake->recorder.Count("Get"), 2u);
  EXPECT_EQ(fake->recorder.Calls("Get")[0].args["path"], "users/u/save.json");
}

}  // namespace cloud_storage_tests
