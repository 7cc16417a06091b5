/*
 * Checks how a district's assets are loaded in phases and released again. A load sends its High
 * labels in one request and then raises its events; Medium labels wait in a queue until the
 * background load is started and then go out one by one, while the Low phase is announced without
 * waiting for its labels. Tests compare two records: the requests kept by the fake assets and the
 * events list filled by the fixture's subscriptions. Build has to come first in a test, because it
 * creates the settings and the controller.
 */
#include "content/AddressablesMapLoadController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/AddressableSettingsDataProvider.h"
#include "content/tests/FakeRemoteAssets.h"
#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"

namespace addressables_map_load_controller_tests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using content_testing::FakeDistrictContext;
using content_testing::FakeRemoteAssets;
using P = EAddressablePriority;

// A controller over the table `rows`, a fake manager and a district context; frames of 10 ms.
class MapLoadTest : public ::testing::Test {
 protected:
  // `maps` sets the number of asset packs and thereby which district ids exist, apart from the
  // rows: with 2 packs, map 2 is refused even though it has a row.
  void Build(const std::string& rows, std::int32_t maps = 3) {
    h.Boot();
    configs = std::make_shared<OneTableConfigs>(ERemoteConfigs::AddressableSettings, rows);
    settings = std::make_shared<AddressableSettingsDataProvider>(
        configs, engine::di::Lazy<ILocalization>([this] { return std::shared_ptr<ILocalization>(localization); }));
    settings->InitializeConfig();
    std::vector<AssetReference> packs(static_cast<std::size_t>(maps));
    controller = std::make_unique<AddressablesMapLoadController>(
        assets, engine::di::Lazy<IDistrictContentContext>([this] { return std::shared_ptr<IDistrictContentContext>(context); }),
        settings, std::make_shared<MapAssetPackReferenceBundle>(packs, packs));
    // Both subscriptions write to one list, so tests can check the order across the two events,
    // such as "phase 1 High" before "map 1".
    controller->OnPhaseLoaded.Subscribe([this](std::int32_t map, P phase) {
      events.push_back("phase " + std::to_string(map) + " " + engine::Enum::ToString(phase));
    });
    controller->OnMapLoaded.Subscribe([this](std::int32_t map) { events.push_back("map " + std::to_string(map)); });
  }

  void Settle(engine::Task<>& task) { h.RunUntil([&] { return task.IsCompleted(); }); }
  std::vector<std::vector<std::string>> RequestedLabels() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& request : assets->requests) out.push_back(request.labels);
    return out;
  }

  testing_support::Harness h{0.01};
  std::shared_ptr<FakeRemoteAssets> assets = std::make_shared<FakeRemoteAssets>();
  std::shared_ptr<FakeDistrictContext> context = std::make_shared<FakeDistrictContext>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<OneTableConfigs> configs;
  std::shared_ptr<AddressableSettingsDataProvider> settings;
  std::unique_ptr<AddressablesMapLoadController> controller;
  std::vector<std::string> events;
};

TEST_F(MapLoadTest, AnEmptyDistrictRaisesEveryPhaseAtOnceAndQueuesNothing) {
  Build(R"([{"MapId":0},{"MapId":1}])");
  context->district = 1;
  engine::LogCapture log;
  auto load = controller->CheckAndLoadMissingsAddressables();
  ASSERT_TRUE(load.IsCompleted());
  // With no labels to wait for, Medium is raised inside the load itself and not after the
  // background pump.
  EXPECT_THAT(events, ElementsAre("phase 1 High", "map 1", "phase 1 Medium", "phase 1 Low"));
  // The empty High request still reaches the manager.
  ASSERT_EQ(assets->requests.size(), 1u);
  EXPECT_THAT(assets->requests[0].labels, IsEmpty());
  EXPECT_EQ(assets->requests[0].priority, P::High);
  EXPECT_TRUE(log.Contains("[AddressablesMapLoadController] Phase High (0): ")) << log.Dump();
  // The queue is empty, so starting the background load must not leave a pump running.
  controller->StartBackgroundLoad();
  EXPECT_FALSE(controller->IsPumpRunning());
}

TEST_F(MapLoadTest, MediumWaitsForTheGameThenTricklesOneLabelPerRequestWithRealTimeGaps) {
  Build(R"([{"MapId":0,"AdditionalLabels":"own:H, m1:M, m2:M, low:L","PriorityLabels":"start:H"}])");
  engine::LogCapture log;
  auto load = controller->CheckAndLoadMissingsAddressables();
  ASSERT_TRUE(load.IsCompleted());
  EXPECT_TRUE(log.Contains("[AddressablesMapLoadController] Phase High (2): own, start")) << log.Dump();
  EXPECT_TRUE(log.Contains("[AddressablesMapLoadController] Phase Medium (2): m1, m2")) << log.Dump();
  EXPECT_TRUE(log.Contains("[AddressablesMapLoadController] Phase Low (1): low")) << log.Dump();
  EXPECT_TRUE(log.Contains("[AddressablesMapLoadController] Missing addressables load complete (blocking phases)."));
  // "phase 0 Medium" is missing because m1 and m2 are still queued, while the Low phase is raised
  // although its label is not loaded. The map counts as loaded once High is in.
  EXPECT_THAT(events, ElementsAre("phase 0 High", "map 0", "phase 0 Low"));
  EXPECT_TRUE(controller->IsMapLoaded(0));
  EXPECT_FALSE(controller->IsMapFullyLoaded(0));
  EXPECT_FALSE(assets->loaded.contains("low"));
  h.RunFor(1.0);
  EXPECT_EQ(assets->requests.size(), 1u) << "background loads wait for the game";

  controller->StartBackgroundLoad();
  // The first Medium label goes out within the start call, before another frame runs.
  EXPECT_THAT(RequestedLabels(), ElementsAre(ElementsAre("own", "start"), ElementsAre("m1")));
  EXPECT_EQ(assets->requests[1].priority, P::Medium);
  EXPECT_TRUE(assets->requests[1].yieldToPriorityLoads);
  // m2 has to come between 0.15 and 0.25 s after the start, which brackets the gap between two
  // labels.
  h.RunFor(0.15);
  EXPECT_EQ(assets->requests.size(), 2u);
  h.RunFor(0.1);
  EXPECT_THAT(RequestedLabels().back(), ElementsAre("m2"));
  EXPECT_EQ(events.size(), 3u) << "the phase ends after the last gap";
  // The last label is followed by a gap too: at about 0.35 s the phase is still open, and by 0.5 s
  // it has ended.
  h.RunFor(0.1);
  EXPECT_EQ(events.size(), 3u);
  h.RunFor(0.15);
  EXPECT_THAT(events.back(), "phase 0 Medium");
  EXPECT_TRUE(controller->IsMapFullyLoaded(0));
  EXPECT_FALSE(controller->IsPumpRunning());
}

TEST_F(MapLoadTest, QueuedPhasesLoadInQueueOrderAndAFailedLabelIsSkipped) {
  Build(R"([{"MapId":0,"AdditionalLabels":"h0:H, a1:M, a2:M"},{"MapId":1,"AdditionalLabels":"h1:H, b1:M"}])");
  // a1 is still requested and its error logged; a2 follows, and district 0 finishes its Medium
  // phase all the same.
  assets->failing = {"a1"};
  engine::LogCapture log;
  auto first = controller->LoadMap(0);
  auto second = controller->LoadMap(1);
  // The High requests went out with the LoadMap calls, so h0 and h1 come before the Medium labels,
  // which then follow in the order the maps were queued.
  controller->StartBackgroundLoad();
  h.RunFor(1.0);
  EXPECT_THAT(RequestedLabels(),
              ElementsAre(ElementsAre("h0"), ElementsAre("h1"), ElementsAre("a1"), ElementsAre("a2"), ElementsAre("b1")));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[AddressablesMapLoadController] Medium bg trickle failed for 'a1' (map 0): load failed"))
      << log.Dump();
  EXPECT_THAT(events, ::testing::Contains("phase 0 Medium"));
  EXPECT_THAT(events, ::testing::Contains("phase 1 Medium"));
}

TEST_F(MapLoadTest, LoadMapRefusesALoadedOrUnknownDistrictAndAFailedHighPhaseQueuesNothing) {
  Build(R"([{"MapId":0,"AdditionalLabels":"own0:H"},{"MapId":1,"AdditionalLabels":"own1:H, m:M"},
            {"MapId":2,"AdditionalLabels":"own2:H"}])", 2);
  // own0 is all that district 0 needs, so having it loaded makes the map count as loaded.
  assets->loaded = {"own0"};
  engine::LogCapture log;
  // A refused load returns a completed task and reports through the log, without sending a
  // request.
  EXPECT_TRUE(controller->LoadMap(0).IsCompleted());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[AddressablesMapLoadController] Map 0 already loaded"));
  EXPECT_TRUE(controller->LoadMap(2).IsCompleted());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[AddressablesMapLoadController] Map 2 not found"));
  EXPECT_TRUE(assets->requests.empty());

  assets->failing = {"own1"};
  auto failed = controller->LoadMap(1);
  ASSERT_TRUE(failed.IsFailed());
  EXPECT_TRUE(log.Contains("[AddressablesMapLoadController] Loading assets for map 1"));
  EXPECT_TRUE(events.empty());
  // The failed High phase must not leave m in the queue, so this start adds no request.
  controller->StartBackgroundLoad();
  EXPECT_EQ(assets->requests.size(), 1u);

  assets->failing.clear();
  // Background loading is already on from the call above, so the retry sends own1 and then m
  // without another start.
  auto retried = controller->LoadMap(1);
  ASSERT_TRUE(retried.IsCompleted() && !retried.IsFailed());
  EXPECT_THAT(RequestedLabels().back(), ElementsAre("m"));
}

TEST_F(MapLoadTest, TheStartCheckLoadsDistrictZerosOwnHighPriorityLabelsWhereverThePlayerIs) {
  Build(R"([{"MapId":0,"AdditionalLabels":"own0:H","PriorityLabels":"start:H, ui:M"},
            {"MapId":4,"AdditionalLabels":"own4:H","PriorityLabels":"p4:H"}])", 5);
  context->district = 4;
  auto start = controller->CheckAndLoadStartAddressables();
  ASSERT_TRUE(start.IsCompleted());
  // own0 is left out although it is High: the start check takes the row's priority labels, not its
  // additional ones. ui is Medium and still waits, so no Medium event is raised.
  EXPECT_THAT(RequestedLabels(), ElementsAre(ElementsAre("start")));
  EXPECT_THAT(events, ElementsAre("phase 0 High", "phase 0 Low"));
  // Repeated, it asks again for the same labels: the manager finds them loaded.
  auto again = controller->CheckAndLoadStartAddressables();
  EXPECT_THAT(RequestedLabels().back(), ElementsAre("start"));

  // The missing check then asks only for what is not loaded yet.
  auto missing = controller->CheckAndLoadMissingsAddressables();
  // "start" also belongs to district 4's cumulative set but is loaded by now, so it is not asked
  // for again.
  EXPECT_THAT(RequestedLabels().back(), ElementsAre("own4", "p4"));
  EXPECT_THAT(events.back(), "phase 4 Low");
}

TEST_F(MapLoadTest, LeavingADistrictReleasesWhatTheCurrentOneDoesNotNeed) {
  // Districts 0 to 6, each with its own High priority label; district 2 shares "shared" with 3 and lists
  // localized labels in both languages.
  Build(R"([{"MapId":0,"PriorityLabels":"p0:H"},{"MapId":1,"PriorityLabels":"p1:H"},
            {"MapId":2,"AdditionalLabels":"own2:H, shared:H","PriorityLabels":"p2:H",
             "LocalizedLabels":"b2_en:H, b2_ru:H"},
            {"MapId":3,"AdditionalLabels":"own3:H, shared:H","PriorityLabels":"p3:H"},
            {"MapId":4,"PriorityLabels":"p4:H"},{"MapId":5,"PriorityLabels":"p5:H"},
            {"MapId":6,"PriorityLabels":"p6:H"}])", 7);
  struct Case {
    std::string name;
    std::int32_t left;
    std::int32_t current;
    std::set<std::string> loaded;
    std::vector<std::string> released;
    std::vector<std::string> stays;
  };
  // Priority labels stay if the current district's load set has them or they belong to a district
  // at most one away. In the first case 3 needs p0 to p3 and its neighbour adds p4, so p5 and p6
  // go; b2_ru stays because it is not of the current language. In the second, 5 needs p0 to p5 and
  // the window adds p6. In the third, b2_en is not loaded, so no localized label goes.
  const std::vector<Case> cases = {
      {"2 to 3: own and far priority labels go, 3's own and its earlier priority labels stay",
       2, 3, {"own2", "shared", "p0", "p1", "p2", "p3", "p4", "p5", "p6", "b2_en", "b2_ru"},
       {"own2", "p5", "p6", "b2_en"}, {"shared", "p0", "p1", "p2", "p3", "p4", "b2_ru"}},
      {"4 to 5: district 5's own load set keeps p0 to p3 (the window alone would drop them)",
       4, 5, {"p0", "p1", "p2", "p3", "p4", "p5", "p6"}, {}, {"p0", "p1", "p2", "p3", "p4", "p5", "p6"}},
      {"localized labels of the current language that are not all loaded stay", 2, 0, {"b2_ru", "own2"},
       {"own2"}, {"b2_ru"}},
      {"the current district releases nothing", 3, 3, {"own3", "p5"}, {}, {"own3", "p5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Releases change the loaded set and one controller serves all cases, so the fakes are
    // refilled for each.
    assets->loaded = c.loaded;
    assets->releasedGroups.clear();
    context->district = c.current;
    localization->language = DeviceLanguage::English;
    engine::LogCapture log;
    EXPECT_TRUE(controller->ReleaseAssets(c.left).IsCompleted());
    EXPECT_THAT(assets->releasedGroups, ::testing::UnorderedElementsAreArray(c.released));
    for (const auto& label : c.stays) EXPECT_TRUE(assets->loaded.contains(label)) << label;
    // p5 lies outside the window around 3 and would otherwise go, so its staying shows that the
    // refusal stops the whole release.
    if (c.left == c.current) {
      EXPECT_TRUE(log.Contains(engine::LogType::Error,
                               "[AddressablesMapLoadController] Can't release assets for current map: 3"));
    }
    if (c.current == 5) {
      // p0 to p5 are all still loaded, so district 5 counts as loaded.
      EXPECT_TRUE(controller->IsMapLoaded(5));
    }
  }
}

TEST_F(MapLoadTest, ReleaseLogsEachGroupByKind) {
  // own0 goes while p0 stays, because later districts take over the priority labels of earlier
  // rows but not their additional ones. b0_en has no suffix, so the release must cover Low labels
  // too.
  Build(R"([{"MapId":0,"AdditionalLabels":"own0:H","PriorityLabels":"p0:H","LocalizedLabels":"b0_en"},
            {"MapId":1},{"MapId":2},{"MapId":3,"PriorityLabels":"p3:H"},{"MapId":4},
            {"MapId":5,"PriorityLabels":"p5:H"}])", 6);
  assets->loaded = {"own0", "p0", "b0_en", "p5"};
  context->district = 3;
  // p0 is in district 3's cumulative load set, so it stays; p5 is two districts away and in no set of 3.
  engine::LogCapture log;
  EXPECT_TRUE(controller->ReleaseAssets(0).IsCompleted());
  EXPECT_TRUE(log.Contains("[AddressablesMapLoadController] Released group: own0")) << log.Dump();
  EXPECT_TRUE(log.Contains("[AddressablesMapLoadController] Released localized group: b0_en")) << log.Dump();
  EXPECT_TRUE(log.Contains("[AddressablesMapLoadController] Released priority group: p5")) << log.Dump();
  EXPECT_EQ(log.Count("[AddressablesMapLoadController] Released priority group: p0"), 0u) << log.Dump();
  EXPECT_TRUE(assets->loaded.contains("p0"));
}

TEST_F(MapLoadTest, AThrowingPhaseSubscriberIsLoggedAndTheLoadGoesOn) {
  Build(R"([{"MapId":0}])");
  // The recorder from Build is subscribed already; its list must stay complete although this
  // second subscriber throws in each phase.
  controller->OnPhaseLoaded.Subscribe([](std::int32_t, P) { throw std::runtime_error("subscriber broke"); });
  engine::LogCapture log;
  auto load = controller->CheckAndLoadMissingsAddressables();
  ASSERT_TRUE(load.IsCompleted() && !load.IsFailed());
  EXPECT_THAT(events, ElementsAre("phase 0 High", "map 0", "phase 0 Medium", "phase 0 Low"));
  EXPECT_TRUE(log.ContainsPart("subscriber broke")) << log.Dump();
}

}  // namespace addressables_map_load_controller_tests
