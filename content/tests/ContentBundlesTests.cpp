/*
 * Follows catalogue bundles from lookup to cache: the size still to download, the fetch at a
 * rewritten URL, the hash check, refusal and release. The fixture installs a small catalogue, a
 * URL transform and an exception handler as global state, and a FakeHttpClient supplies the
 * answers and counts the requests. Tests ask through Provide or Await and advance the harness
 * until the handle or task is done. The last test needs none of this and compares the shipped
 * catalogue with the shipped files.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentCatalog.h"
#include "content/ContentSystem.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/codec/Sha256.h"
#include "engine/fs/File.h"
#include "engine/task/Task.h"
#include "sdk/http/FakeHttpClient.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace content_bundles_tests {

using sdk::http::FakeAnswer;
using sdk::http::FakeHttpClient;
using sdk::http::Method;

const std::string kBody = "bundle bytes of the start content";

// Turns a stored exception into its message; null gives an empty string, so a missing error fails
// the comparison with an expected text.
std::string Why(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

class ContentBundles : public ::testing::Test {
 protected:
  ContentBundles() {
    engine::Application::Testing::SetPersistentDataPath(folder.Path());
    StartupBlackBox::Testing::Reset();
    h.Boot();
    // The labels and bundles overlap on purpose of the size sums: `shared` belongs to both
    // view_start and view_map, `local` has a relative URL and counts as part of the build, and
    // `unhashed` is refused. Only start_a has a hash that a body in these tests can match.
    ContentCatalog::SetCurrent(ContentCatalog::Parse(R"({"entries": [
      {"key": "view_start", "target": "StartView", "labels": ["start"], "bundles": ["start_a", "shared"]},
      {"key": "view_map", "target": "MapView", "labels": ["map_0"], "bundles": ["shared", "local"]},
      {"key": "view_bad", "target": "BadView", "labels": ["broken"], "bundles": ["unhashed"]}
    ], "bundles": [
      {"name": "start_a", "url": "https://y.test/b1/start_a.bundle", "size": 33, "sha256": ")" +
                                                     engine::Sha256Hex(kBody) + R"("},
      {"name": "shared", "url": "https://y.test/b1/shared.bundle", "size": 1000, "sha256": ")" +
                                                     std::string(64, 'a') + R"("},
      {"name": "local", "url": "furniture/beds.json", "size": 5, "sha256": ")" + std::string(64, 'b') + R"("},
      {"name": "unhashed", "url": "https://y.test/b1/unhashed.bundle", "size": 7}
    ]})"));
    ContentSystem::SetInternalIdTransform([](const ResourceLocation& l) {
      return l.InternalId.starts_with("https://y.test/b1/") ? "https://e.test/?path=" + l.InternalId.substr(18)
                                                            : l.InternalId;
    });
    // The handler captures `this`, so it must not stay installed after the fixture is gone; the
    // destructor body clears it before `reported` is destroyed.
    ContentSystem::SetExceptionHandler(
        [this](const ContentOperationHandle& handle, std::exception_ptr) { reported.push_back(handle.DebugName()); });
  }
  ~ContentBundles() override {
    ContentSystem::SetInternalIdTransform(nullptr);
    ContentSystem::SetExceptionHandler(nullptr);
    ContentCatalog::SetCurrent(std::nullopt);
    StartupBlackBox::Testing::Reset();
    engine::Application::Testing::Reset();
  }
  // Result is read even if the wait ran out, since EXPECT_TRUE does not stop the test. Tasks meant
  // to fail are read through Exception() instead.
  template <typename T>
  T Await(engine::Task<T> task) {
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }
  ContentOperationHandle Provide(const std::string& name) {
    return system.ProvideBundle({name, ContentCatalog::Current().FindBundle(name)->url,
                                 ResourceLocation::AssetBundleType, {}});
  }

  codec_test::TempFolder folder;
  testing_support::Harness h;
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  ContentSystem system{http};
  std::vector<std::string> reported;
};

TEST_F(ContentBundles, TheDownloadSizeCountsEachMissingBundleOnceAndBuildFilesAsCached) {
  // 33 for start_a plus 1000 for shared.
  EXPECT_EQ(Await(system.GetDownloadSizeAsync({"start"})), 1033);
  // view_start is selected twice here, by its label and by its key, and shared is reached through
  // both views, yet the sum stays 1033.
  EXPECT_EQ(Await(system.GetDownloadSizeAsync({"start", "map_0", "view_start"})), 1033) << "shared counts once";
  EXPECT_EQ(Await(system.GetDownloadSizeAsync({"map_0"})), 1000) << "the build's file is cached";
  EXPECT_EQ(Await(system.GetDownloadSizeAsync({"nothing"})), 0);

  const auto locations = Await(system.LoadResourceLocationsAsync("map_0"));
  ASSERT_TRUE(locations);
  ASSERT_EQ(locations->size(), 1u);
  EXPECT_EQ((*locations)[0].PrimaryKey, "view_map");
  // Dependencies keep the order of the entry's bundle list, so index 1 is `local`, with its
  // catalogue URL as InternalId.
  ASSERT_EQ((*locations)[0].Dependencies.size(), 2u);
  EXPECT_EQ((*locations)[0].Dependencies[1].InternalId, "furniture/beds.json");
  EXPECT_EQ((*locations)[0].Dependencies[1].ResourceType, ResourceLocation::AssetBundleType);
  // An unknown key gives an empty list rather than a null result or a failure.
  EXPECT_TRUE(Await(system.LoadResourceLocationsAsync("nothing"))->empty());
}

TEST_F(ContentBundles, AFetchedBundleIsCheckedThenCachedAtTheRewrittenUrl) {
  // The answer is registered only at the rewritten address, so the fetch can succeed only if the
  // transform was applied.
  http->On(Method::Get, "https://e.test/?path=start_a.bundle", FakeAnswer::Status(200, kBody).After(0.5));
  auto handle = Provide("start_a");
  h.RunFor(0.2);
  EXPECT_FALSE(handle.IsDone());
  // At 0.2 the answer due at 0.5 has not arrived, but the total is already known.
  EXPECT_EQ(handle.GetDownloadStatus().TotalBytes, 33);
  ASSERT_TRUE(h.RunUntil([&] { return handle.IsDone(); }));
  EXPECT_EQ(handle.Status(), EOperationStatus::Succeeded);
  EXPECT_EQ(handle.GetDownloadStatus().DownloadedBytes, 33);
  EXPECT_TRUE(ContentSystem::IsBundleCached(*ContentCatalog::Current().FindBundle("start_a")));
  // With start_a cached, only shared's 1000 bytes of the former 1033 remain.
  EXPECT_EQ(Await(system.GetDownloadSizeAsync({"start"})), 1000);
  // Cached: done at once, no second request.
  EXPECT_TRUE(Provide("start_a").IsDone());
  EXPECT_EQ(http->Count(), 1u);
  EXPECT_TRUE(Provide("local").IsDone()) << "the build's own file";
}

TEST_F(ContentBundles, ABundleThatFailsItsHashIsNotCachedAndItsErrorNamesIt) {
  // The body is 8 bytes long, well below shared's 1000, so the failure comes from the hash and not
  // from the size limit.
  http->On(Method::Get, "https://e.test/?path=shared.bundle", FakeAnswer::Status(200, "tampered").After(0.2));
  auto handle = Provide("shared");
  // Asked for before any frame runs, while the first fetch is still open; both handles then end
  // with that one request.
  auto joined = Provide("shared");
  ASSERT_TRUE(h.RunUntil([&] { return handle.IsDone(); }));
  EXPECT_EQ(handle.Status(), EOperationStatus::Failed);
  EXPECT_EQ(Why(handle.OperationException()),
            "The bundle 'shared' does not match its SHA-256 in the catalogue; the download was deleted.");
  EXPECT_EQ(http->Count(), 1u) << "the second ask joined the fetch under way";
  EXPECT_TRUE(joined.IsDone());
  EXPECT_FALSE(ContentSystem::IsBundleCached(*ContentCatalog::Current().FindBundle("shared")));
  EXPECT_FALSE(engine::fs::FileExists(ContentSystem::BundleCacheFolder() + "/" + std::string(64, 'a')));
  // Two handles failed, but the shared operation is reported to the handler once.
  EXPECT_EQ(reported, std::vector<std::string>{"bundle shared"});
}

TEST_F(ContentBundles, ABundleWithoutHashOrSizeIsRefusedByNameAndItsLabelFails) {
  {
    engine::LogCapture log;
    // This catalogue stays local and is not made current, so the queries further down still see
    // the fixture's bundles. A malformed hash such as "XYZ" is treated like a missing one.
    const auto catalog = ContentCatalog::Parse(R"({"entries": [], "bundles": [
      {"name": "nosize", "url": "https://y.test/b1/a", "sha256": ")" + std::string(64, 'c') + R"("},
      {"name": "nohash", "url": "https://y.test/b1/b", "size": 3},
      {"name": "badhash", "url": "https://y.test/b1/c", "size": 3, "sha256": "XYZ"}]})");
    EXPECT_EQ(catalog.FindBundle("nosize")->refusal, "it has no size");
    EXPECT_EQ(catalog.FindBundle("nohash")->refusal, "it has no SHA-256");
    EXPECT_EQ(catalog.FindBundle("badhash")->refusal, "it has no SHA-256");
    EXPECT_TRUE(log.ContainsPart("[ContentCatalog] The bundle 'nohash' is refused: it has no SHA-256.")) << log.Dump();
  }
  // The label leads through view_bad to `unhashed`; the size query fails as a whole instead of
  // leaving the bundle out of the sum.
  auto size = system.GetDownloadSizeAsync({"broken"});
  ASSERT_TRUE(h.RunUntil([&] { return size.IsCompleted(); }));
  EXPECT_EQ(Why(size.Exception()), "The bundle 'unhashed' is refused: it has no SHA-256.");
  auto handle = Provide("unhashed");
  // Checked without running a frame: the refusal is known at once and no request is sent.
  EXPECT_EQ(handle.Status(), EOperationStatus::Failed);
  EXPECT_EQ(http->Count(), 0u);
}

TEST_F(ContentBundles, ReleasingTheLastHoldStopsTheFetch) {
  http->On(Method::Get, "https://e.test/?path=start_a.bundle", FakeAnswer::NoAnswer());
  auto handle = Provide("start_a");
  // The group takes over the hold on the fetch, so releasing the group alone is enough; `handle`
  // is not released separately and can still be asked for its status.
  auto group = ContentOperationHandle::Combine("start", {handle});
  h.RunFrames(3);
  group.Release();
  EXPECT_FALSE(group.IsValid());
  ASSERT_TRUE(h.RunUntil([&] { return handle.IsDone(); }));
  EXPECT_EQ(handle.Status(), EOperationStatus::Failed);
}

TEST(ShippedBundlesTest, TheBuildsBundlesMatchItsFiles) {
  const auto catalog = ContentCatalog::LoadFile(testing_support::ShippedDataFolder() + "/content/catalog.json");
  // Without this an empty catalogue would pass, because the loops below would have nothing to
  // check.
  ASSERT_FALSE(catalog.Bundles().empty());
  for (const auto& bundle : catalog.Bundles()) {
    SCOPED_TRACE(bundle.name);
    EXPECT_TRUE(bundle.refusal.empty());
    // Bundles that are not built in have no file in the shipped folder, so for them only the
    // absence of a refusal is checked.
    if (!bundle.IsBuiltIn()) continue;
    const std::string text = engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/content/" + bundle.url);
    // Size and hash are both taken from the file's bytes, so a changed file needs its catalogue
    // entry updated with it.
    EXPECT_EQ(static_cast<std::int64_t>(text.size()), bundle.size) << "run scripts/content-bundles";
    EXPECT_EQ(engine::Sha256Hex(text), bundle.sha256) << "run scripts/content-bundles";
  }
  for (const auto& entry : catalog.Entries())
    for (const auto& name : entry.bundles) EXPECT_NE(catalog.FindBundle(name), nullptr) << entry.key;
}

}  // namespace content_bundles_tests
