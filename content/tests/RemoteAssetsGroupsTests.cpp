/*
 * Drives the real RemoteAssetsManager over a fake content system and checks how groups of bundles
 * are queued, shared, downloaded, released and reported. A test sets the size of each label's
 * bundle in bytes, asks for labels with a priority, runs frames, and ends the downloads with
 * Finish; size 0 stands for a bundle that is already cached. The counters and the provided list of
 * the fake then show which calls the manager made. The boot hold and priority loads decide when
 * background work may start, so most tests release the hold in Make before they ask for anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/RemoteAssetsManager.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/Harness.h"

namespace remote_assets_groups_tests {

using ::testing::ElementsAre;
using testing_support::Harness;

// A content system whose labels each need one bundle named after the label; a bundle with bytes left
// downloads until the test finishes it.
class FakeContent final : public IContentSystem {
 public:
  // A label that is not in bytes gives an empty list, not an error. As this is a coroutine, the
  // throw for a label in throwingLookups ends up in the returned task and reaches whoever awaits
  // it.
  engine::Task<std::optional<std::vector<ResourceLocation>>> LoadResourceLocationsAsync(std::string key) override {
    ++lookups;
    if (throwingLookups.contains(key)) throw std::runtime_error("catalogue broke for " + key);
    std::vector<ResourceLocation> locations;
    if (bytes.contains(key)) {
      ResourceLocation asset{key + "_asset", key, "Template", {}};
      // Two assets of the label share the bundle: it is still fetched once.
      ResourceLocation bundle{key, "https://y.test/b1/" + key, ResourceLocation::AssetBundleType, {}};
      asset.Dependencies = {bundle, bundle};
      locations.push_back(asset);
    }
    co_return locations;
  }
  // The set counts a key given twice once, and unknown keys add nothing: with a = 100 and b = 300,
  // the keys a, b, a give 400.
  engine::Task<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys) override {
    ++sizeQueries;
    std::int64_t total = 0;
    for (const auto& key : std::set<std::string>(keys.begin(), keys.end()))
      if (auto it = bytes.find(key); it != bytes.end()) total += it->second;
    co_return total;
  }
  // An empty bundle succeeds at once and is not entered in fetches; a larger one stays open there
  // until Finish. Calls are logged in provided either way, so a bundle asked for twice shows up
  // twice.
  ContentOperationHandle ProvideBundle(const ResourceLocation& bundle) override {
    provided.push_back(bundle.PrimaryKey);
    auto op = std::make_shared<ContentOperation>("bundle " + bundle.PrimaryKey);
    const std::int64_t size = bytes[bundle.PrimaryKey];
    op->SetProgress(0, size);
    if (size == 0)
      op->Succeed();
    else
      fetches[bundle.PrimaryKey] = op;
    return ContentOperationHandle(op);
  }
  engine::Task<engine::Template> LoadTemplateAsync(AssetReference reference) override {
    // Counted before the frame's wait, so a test can catch a load that has begun but not ended.
    ++assetLoads;
    co_await engine::NextFrame();
    if (reference.RuntimeKey == "broken") throw std::runtime_error("no such view");
    co_return engine::Template(reference.RuntimeKey, [](engine::GameObject&) {});
  }
  engine::Task<std::shared_ptr<const engine::Json>> LoadDataAsync(AssetReference) override {
    throw std::runtime_error("no data here");
  }

  // Call it after the manager has asked for the bundle: at() throws for one that has no fetch. A
  // failed bundle keeps its size, so a retry has to download it again.
  void Finish(const std::string& bundle, bool ok = true) {
    auto op = fetches.at(bundle);
    op->SetProgress(bytes[bundle], bytes[bundle]);
    if (ok)
      op->Succeed();
    else
      op->Fail(std::make_exception_ptr(std::runtime_error("broken bundle " + bundle)));
    // Downloaded: the next size query finds it cached.
    if (ok) bytes[bundle] = 0;
  }
  // Ended operations stay in fetches, so the open ones have to be counted by their state, not by
  // the size of the map.
  std::size_t Running() const {
    std::size_t n = 0;
    for (const auto& [name, op] : fetches)
      if (!ContentOperationHandle(op).IsDone()) ++n;
    return n;
  }

  std::map<std::string, std::int64_t> bytes;
  std::set<std::string> throwingLookups;
  // An operation stays here after it ends, until a new fetch of the same bundle replaces it or a
  // test clears the map. Tests that load a label again clear it first, so that what they find
  // belongs to the new load.
  std::map<std::string, std::shared_ptr<ContentOperation>> fetches;
  std::vector<std::string> provided;
  int lookups = 0;
  int sizeQueries = 0;
  int assetLoads = 0;
};

// The route: resolved at once, or when the test says.
class FakeRoute final : public ICdnRouteResolver {
 public:
  ECdnProvider CurrentProvider() const override { return ECdnProvider::Yandex; }
  engine::Task<> ResolveAsync() override {
    ++resolves;
    return pending ? pending->Task() : engine::CompletedTask();
  }
  ECdnProvider SwitchToNextProvider() override { return ECdnProvider::Yandex; }
  // Empty means the route resolves at once. When set before a request, the request's wait for the
  // route lasts until the test completes this source.
  std::optional<engine::TaskCompletionSource<>> pending;
  int resolves = 0;
};

class KeepUrls final : public ICdnUrlRouter {
 public:
  std::string Convert(const std::string& bakedUrl, ECdnProvider) override { return bakedUrl; }
};

// The data path, the launch URL and the black box are static state that outlives a test, so the
// fixture sets up its own before and resets it after; otherwise one test's state would reach the
// next.
class RemoteAssetsGroups : public ::testing::Test {
 protected:
  RemoteAssetsGroups() {
    engine::Application::Testing::SetPersistentDataPath(folder.Path());
    StartupBlackBox::Testing::Reset();
    h.Boot();
  }
  ~RemoteAssetsGroups() override {
    StartupBlackBox::Testing::Reset();
    engine::Application::Testing::Reset();
  }

  // Passing false keeps the boot hold on, for tests about the hold itself. The manager gets the
  // content fake that is current at this call, so a test that swaps the fake must do so before.
  // Announced labels are added to loaded in order.
  std::shared_ptr<RemoteAssetsManager> Make(bool releaseHold = true) {
    auto assets = std::make_shared<RemoteAssetsManager>(route, std::make_shared<KeepUrls>(), content);
    if (releaseHold) assets->ReleaseBootHold();
    assets->OnGroupLoaded.Subscribe([this](const std::string& label) { loaded.push_back(label); });
    return assets;
  }
  void Await(engine::Task<> task) {
    ASSERT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }));
    // Throws again what the task failed with, so a load that was meant to succeed cannot fail
    // unnoticed.
    task.Result();
  }
  // The yield flag marks a background request that stands back while a priority load is on.
  static engine::Task<> Load(RemoteAssetsManager& assets, std::vector<std::string> labels, EAddressablePriority p,
                             bool yield = false) {
    return assets.LoadGroupsAsync(std::move(labels), p, yield);
  }

  codec_test::TempFolder folder;
  Harness h;
  std::shared_ptr<FakeRoute> route = std::make_shared<FakeRoute>();
  std::shared_ptr<FakeContent> content = std::make_shared<FakeContent>();
  std::vector<std::string> loaded;
};

TEST(RemoteAssetsLabelsTest, LabelsAreTrimmedBlanksDroppedAndDuplicatesKeptOnceInOrder) {
  // Trimming comes before the comparison, so " start " and "start" are one label and the first
  // position counts. Case matters: "Start" stays as a label of its own.
  EXPECT_THAT(RemoteAssetsManager::DistinctLabels({" start ", "", "  ", "map_0", "start", "Start", "map_0 "}),
              ElementsAre("start", "map_0", "Start"));
  EXPECT_TRUE(RemoteAssetsManager::DistinctLabels({}).empty());
}

TEST_F(RemoteAssetsGroups, AMediumRequestWithoutLabelsAwaitsTheRouteAndAHighOneDropsTheHold) {
  route->pending.emplace();
  auto assets = Make(false);
  int done = 0;
  assets->OnAllGroupsLoaded.Subscribe([&] { ++done; });
  // Both labels are blank, so the request is left with none. It still waits for the route, unlike
  // the High request below.
  engine::Task<> medium = Load(*assets, {" ", ""}, EAddressablePriority::Medium);
  h.RunFrames(3);
  EXPECT_FALSE(medium.IsCompleted()) << "waits for the route";
  EXPECT_TRUE(assets->IsBootHoldActive());

  engine::LogCapture log;
  Await(Load(*assets, {}, EAddressablePriority::High));
  EXPECT_FALSE(assets->IsBootHoldActive());
  EXPECT_EQ(assets->BlockingPhaseDepth(), 0);
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_wait_skipped_no_download t_ms")) << log.Dump();
  EXPECT_EQ(route->resolves, 1) << "a High request with nothing to download does not wait for the route";

  route->pending->TrySetResult();
  Await(medium);
  // A request without labels still announces that all is loaded, once for the High request and
  // once for the Medium one.
  EXPECT_EQ(done, 2);
}

TEST_F(RemoteAssetsGroups, LoadedGroupsAreAnnouncedAgainWithoutProbes) {
  content->bytes = {{"a", 0}, {"b", 0}};
  auto assets = Make();
  Await(Load(*assets, {"a", "b"}, EAddressablePriority::High));
  EXPECT_TRUE(assets->IsGroupLoaded({"a", "b"}));
  // Taken after the first load, so the checks below see just what the repeated request adds.
  const int lookups = content->lookups, queries = content->sizeQueries;
  const auto provided = content->provided;
  loaded.clear();
  engine::LogCapture log;
  Await(Load(*assets, {"b", "a"}, EAddressablePriority::High));
  // The announcements follow the order of this request, not that of the first load.
  EXPECT_THAT(loaded, ElementsAre("b", "a"));
  EXPECT_EQ(content->lookups, lookups);
  EXPECT_EQ(content->sizeQueries, queries + 1) << "only the download-need probe of the High request";
  EXPECT_EQ(content->provided, provided);
  EXPECT_FALSE(log.ContainsPart("bundle_size_probe")) << log.Dump();
}

TEST_F(RemoteAssetsGroups, TwoRequestsForOneLabelShareOneDownload) {
  content->bytes = {{"a", 100}};
  auto assets = Make();
  engine::Task<> first = Load(*assets, {"a"}, EAddressablePriority::Low);
  engine::Task<> second = Load(*assets, {"a"}, EAddressablePriority::Low, true);
  h.RunFrames(5);
  EXPECT_THAT(content->provided, ElementsAre("a")) << "the shared bundle is asked for once";
  content->Finish("a");
  Await(first);
  Await(second);
  EXPECT_THAT(content->provided, ElementsAre("a"));
  EXPECT_EQ(assets->FindGroup("a")->State, EGroupState::Loaded);
  EXPECT_FALSE(assets->FindGroup("a")->DownloadHandle.IsValid()) << "a background group lets its bundles go";
}

TEST_F(RemoteAssetsGroups, AtMostFourLabelsDownloadAtOnceAndTwoWithPar2) {
  for (const char* launch : {"", "https://game.test/?par2"}) {
    engine::Application::Testing::SetLaunchUrl(launch);
    content = std::make_shared<FakeContent>();
    const std::vector<std::string> labels = {"l1", "l2", "l3", "l4", "l5", "l6"};
    for (const auto& l : labels) content->bytes[l] = 10;
    auto assets = Make();
    // The empty launch text begins with the terminator, so it gives 4; the one with par2 gives 2.
    const std::size_t cap = *launch ? 2 : 4;
    EXPECT_EQ(assets->MaxParallelGroupsInForce(), static_cast<int>(cap));
    engine::Task<> load = Load(*assets, labels, EAddressablePriority::Medium);
    h.RunFrames(10);
    EXPECT_EQ(content->Running(), cap) << launch;
    // One ended download frees one place: under the cap of 4, five bundles have been asked for and
    // four are running, with the sixth label still waiting.
    content->Finish(content->provided.front());
    h.RunFrames(5);
    EXPECT_EQ(content->provided.size(), cap + 1) << "the next label starts when one ends";
    EXPECT_EQ(content->Running(), cap);
    for (const auto& l : labels) {
      // Later labels start only as earlier ones end, so the loop has to wait for each fetch. The
      // one finished above is skipped so that its operation is not completed twice.
      ASSERT_TRUE(h.RunUntil([&] { return content->fetches.contains(l); }));
      if (!ContentOperationHandle(content->fetches[l]).IsDone()) content->Finish(l);
    }
    Await(load);
  }
  engine::Application::Testing::SetLaunchUrl("");
}

TEST_F(RemoteAssetsGroups, YieldingRequestsStartNothingDuringAPriorityLoad) {
  content->bytes = {{"bg", 10}, {"feature", 10}};
  auto assets = Make();
  assets->PushPriorityLoad();
  EXPECT_TRUE(assets->HasPriorityLoad());
  engine::Task<> background = Load(*assets, {"bg"}, EAddressablePriority::Low, true);
  // Same priority as the background request, but without the yield flag, so it may start during
  // the priority load.
  engine::Task<> feature = Load(*assets, {"feature"}, EAddressablePriority::Low, false);
  h.RunFrames(10);
  EXPECT_THAT(content->provided, ElementsAre("feature"));
  content->Finish("feature");
  Await(feature);
  EXPECT_TRUE(assets->FindGroup("feature")->DownloadHandle.IsValid()) << "kept for the priority load";
  assets->PopPriorityLoad();
  // One more pop than pushes, on purpose: the count stops at zero, so a later push would still
  // take effect.
  assets->PopPriorityLoad();
  EXPECT_FALSE(assets->HasPriorityLoad()) << "never below zero";
  h.RunFrames(5);
  EXPECT_THAT(content->provided, ElementsAre("feature", "bg"));
  content->Finish("bg");
  Await(background);
}

TEST_F(RemoteAssetsGroups, OneFailedLabelOfThreeFailsTheRequestAfterTheOthersEnd) {
  content->bytes = {{"a", 10}, {"b", 10}, {"c", 10}};
  auto assets = Make();
  std::vector<std::map<std::string, std::exception_ptr>> failures;
  assets->OnGroupsLoadFailed.Subscribe([&](const auto& f) { failures.push_back(f); });
  engine::LogCapture log;
  engine::Task<> load = Load(*assets, {"a", "b", "c"}, EAddressablePriority::High);
  h.RunFrames(10);
  // The failure comes first. The request still waits for a and c, and a group's failure does not
  // cancel its neighbours.
  content->Finish("b", false);
  content->Finish("a");
  h.RunFrames(10);
  EXPECT_FALSE(load.IsCompleted()) << "waits for c";
  content->Finish("c");
  ASSERT_TRUE(h.RunUntil([&] { return load.IsCompleted(); }));
  ASSERT_TRUE(load.IsFailed());
  try {
    load.Result();
  } catch (const AddressableGroupsLoadError& e) {
    // The message and the failure map name the failed label alone, not the labels that were
    // loaded.
    EXPECT_STREQ(e.what(), "Failed to load addressable groups: b");
    EXPECT_EQ(e.InnerExceptions().size(), 1u);
  }
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].size(), 1u);
  EXPECT_TRUE(failures[0].contains("b"));
  EXPECT_TRUE(log.ContainsPart("[BlackBox] bundle_download_begin Yandex:0 ")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart(":b t_ms")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] bundle_download_failed Yandex:0:")) << log.Dump();
  EXPECT_EQ(assets->FindGroup("b")->State, EGroupState::Failed);
  // A failed High request has to leave the blocking phase too, or the depth would stay raised
  // after it.
  EXPECT_EQ(assets->BlockingPhaseDepth(), 0);
}

TEST_F(RemoteAssetsGroups, TheBootHoldKeepsBackgroundWorkUntilItsThirtySecondsRunOut) {
  content->bytes = {{"bg", 10}};
  auto assets = Make(false);
  engine::LogCapture log;
  engine::Task<> background = Load(*assets, {"bg"}, EAddressablePriority::Low);
  h.RunFor(29.5);
  EXPECT_TRUE(content->provided.empty());
  // Time is now 30.5 s, past the 30 s limit, so the hold lets go without anyone releasing it and
  // the waiting request goes on.
  h.RunFor(1.0);
  EXPECT_FALSE(assets->IsBootHoldActive());
  h.RunFrames(3);
  EXPECT_THAT(content->provided, ElementsAre("bg"));
  // Runs past a second span of 30 s to show that the timeout is reported once and does not repeat.
  h.RunFor(31);
  std::size_t errors = 0;
  for (const auto& line : log.Entries())
    errors += line.text.find("[RemoteAssetsManager] Boot-hold released by 30s timeout — ") == 0;
  EXPECT_EQ(errors, 1u) << log.Dump();
  content->Finish("bg");
  Await(background);
}

TEST_F(RemoteAssetsGroups, ALowRequestForCachedLabelsLoadsNothingAndAHighOneKeepsThem) {
  content->bytes = {{"a", 0}, {"b", 0}};
  auto assets = Make();
  engine::LogCapture log;
  Await(Load(*assets, {"a", "b"}, EAddressablePriority::Low));
  // The size probe gives 0 for both labels, so the Low request marks them loaded without opening
  // their bundles.
  EXPECT_TRUE(content->provided.empty());
  EXPECT_EQ(assets->FindGroup("a")->State, EGroupState::Loaded);
  EXPECT_TRUE(log.ContainsPart("[BlackBox] bundle_all_cached Yandex")) << log.Dump();
  EXPECT_THAT(loaded, ElementsAre("a", "b"));

  // Puts the groups back to Released. Loaded groups would merely be announced again, and the High
  // request has to be seen opening the bundles and keeping their handles.
  assets->ReleaseGroup(std::vector<std::string>{"a", "b"});
  EXPECT_EQ(assets->FindGroup("a")->State, EGroupState::Released);
  Await(Load(*assets, {"a", "b"}, EAddressablePriority::High));
  EXPECT_THAT(content->provided, ElementsAre("a", "b"));
  EXPECT_TRUE(assets->FindGroup("a")->DownloadHandle.IsValid());
  EXPECT_EQ(assets->FindGroup("a")->Priority, EAddressablePriority::High);
}

TEST_F(RemoteAssetsGroups, ReleasingAGroupDuringItsDownloadFailsIt) {
  content->bytes = {{"a", 10}};
  auto assets = Make();
  engine::Task<> load = Load(*assets, {"a"}, EAddressablePriority::High);
  h.RunFrames(5);
  // The release takes away the handle that the running download is watching. The load ends as a
  // failure instead of waiting for an operation it no longer holds.
  assets->ReleaseGroup("a");
  ASSERT_TRUE(h.RunUntil([&] { return load.IsCompleted(); }));
  EXPECT_TRUE(load.IsFailed());
  static_cast<void>(load.Exception());
  EXPECT_EQ(assets->FindGroup("a")->State, EGroupState::Failed);
  EXPECT_THAT([&] {
    try {
      std::rethrow_exception(assets->FindGroup("a")->LastError);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
  }(), "Addressables handle became invalid (auto-released or externally released).");
}

TEST_F(RemoteAssetsGroups, OverallProgressWatchesHighGroupsOnly) {
  content->bytes = {{"a", 100}, {"b", 300}, {"bg", 50}};
  auto assets = Make();
  EXPECT_FALSE(assets->GetOverallProgress()) << "no High group";
  engine::Task<> background = Load(*assets, {"bg"}, EAddressablePriority::Low);
  engine::Task<> load = Load(*assets, {"a", "b"}, EAddressablePriority::High);
  h.RunFrames(10);
  // Bundle b is at 150 of 300 and a at 0 of 100, which makes 150 / 400 = 0.375. The 50 bytes of bg
  // are left out because its group is Low.
  content->fetches.at("b")->SetProgress(150, 300);
  auto progress = assets->GetOverallProgress();
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->TotalBytes, 400);
  EXPECT_EQ(progress->DownloadedBytes, 150);
  EXPECT_FLOAT_EQ(progress->Progress, 150.0f / 400.0f);
  EXPECT_EQ(progress->Groups.size(), 2u);
  // More arrived than was probed: clamped.
  content->fetches.at("a")->SetProgress(900, 100);
  progress = assets->GetOverallProgress();
  // The clamp is on the sum: 900 + 150 = 1050 is cut to 400. Clamping group by group would have
  // given 100 + 150 = 250.
  EXPECT_EQ(progress->DownloadedBytes, 400);
  EXPECT_FLOAT_EQ(progress->Progress, 1.0f);
  content->Finish("a");
  content->Finish("b");
  content->Finish("bg");
  Await(load);
  Await(background);
  EXPECT_FALSE(assets->GetOverallProgress()) << "all loaded";
}

TEST_F(RemoteAssetsGroups, TheMeanOfTheGroupsWhenNothingWasProbed) {
  content->bytes = {{"x", 0}, {"y", 0}};
  auto assets = Make();
  engine::Task<> load = Load(*assets, {"x", "y"}, EAddressablePriority::High);
  // Probed, with nothing to download, but not loaded yet: each counts as done.
  ASSERT_TRUE(h.RunUntil([&] { return assets->FindGroup("y") != nullptr; }));
  // The load may already be over by now, and then there is no progress to check. With 0 bytes in
  // total the byte ratio cannot be used, so the groups' own progress is averaged: (1 + 1) / 2 = 1.
  if (auto progress = assets->GetOverallProgress()) {
    EXPECT_EQ(progress->TotalBytes, 0);
    EXPECT_FLOAT_EQ(progress->Progress, 1.0f);
  }
  EXPECT_TRUE(assets->IsGroupLoaded({"x"})) << "probed at 0 bytes counts as loaded";
  Await(load);
}

TEST_F(RemoteAssetsGroups, WaitingForAGroupStartsNothingOutlivesAFailureAndWarnsWhenStalled) {
  content->bytes = {{"a", 10}};
  auto assets = Make();
  engine::LogCapture log;
  // A wait on its own does no lookup and no size query; it relies on some other request to load
  // the group.
  engine::Task<> wait = assets->WaitForGroupAsync("a");
  h.RunFrames(5);
  EXPECT_EQ(content->lookups, 0);
  EXPECT_EQ(content->sizeQueries, 0);
  // Nobody has asked for the group yet: its screen is not late, however long the wait.
  h.RunFor(45);
  EXPECT_FALSE(log.ContainsPart("did not arrive")) << log.Dump();

  engine::Task<> failing = Load(*assets, {"a"}, EAddressablePriority::Medium);
  h.RunFrames(5);
  // The bundle keeps its 10 bytes after the failure, so the retry below has a real download to
  // finish.
  content->Finish("a", false);
  ASSERT_TRUE(h.RunUntil([&] { return failing.IsCompleted(); }));
  static_cast<void>(failing.Exception());
  h.RunFrames(5);
  EXPECT_FALSE(wait.IsCompleted()) << "a failed load does not end the wait";

  // The 20 s run from the Medium request. This stops a little past 19 s, and the next 2 s cross
  // the limit. The failure in between does not restart the clock.
  h.RunFor(19);
  EXPECT_FALSE(log.ContainsPart("did not arrive")) << "20 s from the load asked for, not from the wait";
  h.RunFor(2);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[AssetManager] group 'a' did not arrive within 20s of its load being asked for: the "
                           "screen that waits for it stays loading. Check that the content network is reachable "
                           "and that the catalogue has bundles for the label."))
      << log.Dump();

  content->fetches.clear();
  engine::Task<> retry = Load(*assets, {"a"}, EAddressablePriority::Medium);
  h.RunFrames(5);
  content->Finish("a");
  Await(retry);
  Await(wait);
}

// A screen's content is let go once the screen is done, and its controller waits again for the next
// opening's load: that wait is not late either, and a wait that has ended is never reported.
TEST_F(RemoteAssetsGroups, AWaitAfterAReleaseOrOneAlreadyOverIsNotReportedAsStalled) {
  content->bytes = {{"a", 10}};
  auto assets = Make();
  engine::LogCapture log;
  engine::Task<> first = assets->WaitForGroupAsync("a");
  engine::Task<> load = Load(*assets, {"a"}, EAddressablePriority::Medium);
  ASSERT_TRUE(h.RunUntil([&] { return content->fetches.contains("a"); }));
  content->Finish("a");
  Await(load);
  Await(first);
  // Releasing also drops the time at which the load was asked for, so the new wait can last 45 s
  // without a warning until somebody asks for the group again.
  assets->ReleaseGroup("a");
  engine::Task<> next = assets->WaitForGroupAsync("a");
  h.RunFor(45);
  EXPECT_FALSE(next.IsCompleted());
  EXPECT_FALSE(log.ContainsPart("did not arrive")) << log.Dump();

  content->fetches.clear();
  engine::Task<> again = Load(*assets, {"a"}, EAddressablePriority::Medium);
  h.RunFrames(5);
  // Fetched once already, the bundle may be in the cache.
  if (content->fetches.contains("a")) content->Finish("a");
  Await(again);
  Await(next);
  assets->ReleaseGroup("a");
  // Longer than the 20 s limit, so a stall check left over from the ended wait would have reported
  // by now.
  h.RunFor(25);
  EXPECT_FALSE(log.ContainsPart("did not arrive")) << "the wait ended with the load" << log.Dump();
}

TEST_F(RemoteAssetsGroups, ALabelWhoseBundleLoadCannotStartFailsAndIsFreed) {
  content->bytes = {{"a", 10}};
  // The lookup fails before any bundle is asked for, so the group has to fail without ever having
  // had a download.
  content->throwingLookups = {"a"};
  auto assets = Make();
  engine::Task<> load = Load(*assets, {"a"}, EAddressablePriority::High);
  ASSERT_TRUE(h.RunUntil([&] { return load.IsCompleted(); }));
  EXPECT_TRUE(load.IsFailed());
  static_cast<void>(load.Exception());
  EXPECT_EQ(assets->FindGroup("a")->State, EGroupState::Failed);

  // With the lookup working again the same label must be free to load. If the failed load were
  // still registered, this request would join it and fail as well.
  content->throwingLookups.clear();
  engine::Task<> again = Load(*assets, {"a"}, EAddressablePriority::High);
  h.RunFrames(5);
  EXPECT_THAT(content->provided, ElementsAre("a")) << "a new download, not the dead one";
  content->Finish("a");
  Await(again);
}

TEST_F(RemoteAssetsGroups, SingleAssetsAreJoinedCountedAndWaitOutTheBootHold) {
  auto assets = Make(false);
  const AssetReference view("view_shop");
  // Two requests for one reference lead to a single load, but each counts as a holder of the
  // asset.
  engine::Task<engine::Template> first = assets->LoadAssetAsync(view, false);
  engine::Task<engine::Template> second = assets->LoadAssetAsync(view, false);
  h.RunFrames(10);
  EXPECT_EQ(content->assetLoads, 0) << "held back by the boot hold";
  EXPECT_FALSE(assets->IsLoaded(view));

  // The start content's High request takes the hold over; the loads go once it ends.
  Await(Load(*assets, {}, EAddressablePriority::High));
  // Stops on the frame where the load has begun. The fake waits one more frame before it returns,
  // so the asset is seen as still loading here.
  ASSERT_TRUE(h.RunUntil([&] { return content->assetLoads == 1; }));
  EXPECT_FALSE(assets->IsLoaded(view)) << "still loading";
  ASSERT_TRUE(h.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
  EXPECT_EQ(content->assetLoads, 1);
  EXPECT_EQ(first.Result(), second.Result());
  EXPECT_TRUE(assets->IsLoaded(view));
  EXPECT_EQ(assets->ReferenceCount("view_shop"), 2);
  // Two holders need two releases: the count goes from 2 to 1 and the asset stays, then to 0 and
  // it is let go.
  assets->ReleaseAsset(view);
  EXPECT_TRUE(assets->IsLoaded(view));
  assets->ReleaseAsset(view);
  EXPECT_FALSE(assets->IsLoaded(view));
}

}  // namespace remote_assets_groups_tests
