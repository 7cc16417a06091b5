/*
 * Runs a TrafficManager against scripted collections and templates and checks how many vehicles it
 * places, where, and under which parents. A test builds paths of points, hands them to a manager
 * added to the root object, and then runs frames, during which the placing happens. Scripted loads
 * finish at once, so nothing has to be completed by hand. Results are read back from the manager,
 * which works on its own copy of the paths. Random draws are seeded, and tests that loop over
 * cases rebuild the root between them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/InteriorOpenEvent.h"
#include "core/MEvent.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "tests/support/Harness.h"
#include "worldmap/scene/TrafficCollectionSO.h"
#include "worldmap/scene/TrafficManager.h"

namespace traffic_placement_tests {

using engine::GameObject;
using engine::Vector3;

// Collections by key; every template is a body with a renderer, a hook half a unit ahead and a link half a
// unit behind, named after its key.
class ScriptedTrafficManager final : public TrafficManager {
 public:
  // Collection key to pairs of template key and weight. A key that is absent loads as null, which
  // is how a test makes a load fail.
  std::map<std::string, std::vector<std::pair<std::string, int>>> collections;
  std::vector<std::string> collectionLoads;

 protected:
  engine::Task<std::shared_ptr<TrafficCollectionSO>> LoadCollection(AssetReference reference) override {
    collectionLoads.push_back(reference.RuntimeKey);
    std::shared_ptr<TrafficCollectionSO> result;
    if (const auto found = collections.find(reference.RuntimeKey); found != collections.end()) {
      result = std::make_shared<TrafficCollectionSO>(reference.RuntimeKey);
      for (const auto& [key, weight] : found->second) result->spawnCollection.push_back({AssetReference(key), {}, weight});
    }
    return engine::Task<std::shared_ptr<TrafficCollectionSO>>::FromResult(result);
  }
  // With the hook at +0.5 and the link at -0.5, a vehicle whose link sits on the previous hook
  // stands exactly 1 unit further along.
  engine::Task<engine::Template> LoadTemplate(AssetReference reference) override {
    return engine::Task<engine::Template>::FromResult(engine::Template(reference.RuntimeKey, [](GameObject& root) {
      GameObject::Create("Body", &root.transform()).AddComponent<engine::SpriteRenderer>();
      GameObject::Create("hook", &root.transform()).transform().SetLocalPosition({0.5f, 0, 0});
      GameObject::Create("link", &root.transform()).transform().SetLocalPosition({-0.5f, 0, 0});
    }));
  }
};

class TrafficPlacementTest : public ::testing::Test {
 protected:
  TrafficPlacementTest() { engine::Random::Seed(5); }

  // Points along x, 5 units apart.
  TrafficManager::TrafficPaths Path(const std::string& name, int points, int spawnMin, int spawnMax) {
    TrafficManager::TrafficPaths path;
    path.pathName = name;
    path.spawnMin = spawnMin;
    path.spawnMax = spawnMax;
    for (int i = 0; i < points; ++i) {
      // Points are children of the root, so Reset removes them along with it.
      auto& point = GameObject::Create(name + std::to_string(i), &root->transform());
      point.transform().SetPosition({5.0f * static_cast<float>(i), 0, 0});
      path.pathPoints.emplace_back(&point);
    }
    return path;
  }
  static TrafficManager::TrafficCollection Entry(std::vector<std::string> first, std::vector<std::string> middle,
                                                 std::vector<std::string> end) {
    TrafficManager::TrafficCollection entry;
    for (auto& key : first) entry.spawnFirst.emplace_back(key);
    for (auto& key : middle) entry.spawnMiddle.emplace_back(key);
    for (auto& key : end) entry.spawnEnd.emplace_back(key);
    return entry;
  }
  // Collections and groups are set after the component is added but before any frame runs, since
  // the manager needs both when it starts placing. Paths are taken by value, so clamped bounds and
  // counters have to be read from trafficGroups, not from the test's local path.
  ScriptedTrafficManager& Manager(std::vector<TrafficManager::TrafficPaths> paths) {
    auto& manager = root->AddComponent<ScriptedTrafficManager>();
    manager.collections = {{"front", {{"Front", 1}}}, {"cars", {{"Car", 1}}}, {"back", {{"Back", 1}}},
                           {"vans", {{"Van", 1}}}};
    manager.trafficGroups = {{"Parking", {}, std::move(paths)}};
    return manager;
  }
  // A handle whose object was destroyed tests false and gets a placeholder, so list positions
  // still match spawn order.
  static std::vector<std::string> Names(const TrafficManager& manager) {
    std::vector<std::string> names;
    for (const auto& object : manager.spawnedObjects) names.push_back(object ? object->name() : "<gone>");
    return names;
  }

  // A fresh manager object with its points, for the next case of a table.
  void Reset() {
    // References to the manager, points or vehicles of the previous case are invalid after this.
    engine::Object::DestroyImmediate(root);
    root = &GameObject::Create("Traffic");
  }

  testing_support::Harness h;
  GameObject* root = &GameObject::Create("Traffic");
};

TEST_F(TrafficPlacementTest, BoundsAreClampedToThePointsAndRandomPlacementNeverSharesAPoint) {
  struct Case {
    int points, spawnMin, spawnMax;
    int storedMin, storedMax;
  };
  // Four points with bounds 3 to 10 become 3 to 4, negative bounds rise to 0 so nothing is placed,
  // and 5 to 5 on three points drops to 3. When both bounds equal the number of points, every
  // point must be taken.
  for (const Case c : {Case{4, 3, 10, 3, 4}, Case{4, -1, -2, 0, 0}, Case{3, 5, 5, 3, 3}, Case{4, 4, 4, 4, 4}}) {
    for (int seed = 1; seed <= 4; ++seed) {
      engine::Random::Seed(static_cast<unsigned>(seed));
      auto path = Path("P", c.points, c.spawnMin, c.spawnMax);
      // Higher than any number of points used here, so the single entry can't run out first.
      path.spawnPerCollectionMax = 10;
      path.trafficCollection = {Entry({}, {"cars"}, {})};
      auto& manager = Manager({path});
      h.RunFrames(6);
      const auto& stored = manager.trafficGroups[0].pathsInGroup[0];
      EXPECT_EQ(stored.spawnMin, c.storedMin) << c.spawnMin << ".." << c.spawnMax;
      EXPECT_EQ(stored.spawnMax, c.storedMax) << c.spawnMin << ".." << c.spawnMax;
      const int placed = static_cast<int>(manager.spawnedObjects.size());
      EXPECT_GE(placed, c.storedMin);
      EXPECT_LE(placed, c.storedMax);
      std::set<const engine::Transform*> points;
      for (const auto& object : manager.spawnedObjects) {
        ASSERT_TRUE(object);
        // Seated exactly on its point, under it.
        EXPECT_EQ(object->transform().localPosition(), Vector3::zero());
        points.insert(object->transform().parent());
      }
      EXPECT_EQ(points.size(), manager.spawnedObjects.size()) << "a point used twice";
      Reset();
    }
  }
}

// The first list supplies the start, the end list the last vehicle and the middle list what lies
// between: a count of 4 gives one front, two cars and one back. A chain of one uses only the first
// list.
TEST_F(TrafficPlacementTest, ASteppedChainRunsFirstMiddleEndWithEachLinkOnThePreviousHook) {
  struct Case {
    int count;
    std::vector<std::string> names;
    std::vector<float> xs;
  };
  for (const Case& c : {Case{1, {"Front(Clone)"}, {0}},
                        Case{3, {"Front(Clone)", "Car(Clone)", "Back(Clone)"}, {0, 1, 2}},
                        Case{4, {"Front(Clone)", "Car(Clone)", "Car(Clone)", "Back(Clone)"}, {0, 1, 2, 3}}}) {
    auto path = Path("Train", c.count, c.count, c.count);
    path.steppedPointsFill = true;
    path.spawnPerCollectionMax = 10;
    path.trafficCollection = {Entry({"front"}, {"cars"}, {"back"})};
    auto& manager = Manager({path});
    h.RunFrames(6);
    EXPECT_EQ(Names(manager), c.names) << c.count;
    ASSERT_EQ(manager.spawnedObjects.size(), c.xs.size());
    for (std::size_t i = 0; i < c.xs.size(); ++i) {
      EXPECT_NEAR(manager.spawnedObjects[i]->transform().position().x, c.xs[i], 1e-4f) << c.count << " " << i;
      // Parent and position are separate matters: the second vehicle belongs to the point at x = 5
      // but stands at x = 1, a local offset of -4.
      EXPECT_EQ(manager.spawnedObjects[i]->transform().parent(),
                &manager.trafficGroups[0].pathsInGroup[0].pathPoints[i]->transform());
    }
    Reset();
  }
}

TEST_F(TrafficPlacementTest, AnEntryPlacesUpToItsLimitThenAnotherIsDrawnAndThePathStopsWhenNoneIsLeft) {
  auto path = Path("Lot", 5, 5, 5);
  // Two entries of at most 2 vehicles give 4 on a path that asks for 5, so one point stays empty.
  path.spawnPerCollectionMax = 2;
  path.trafficCollection = {Entry({}, {"cars"}, {}), Entry({}, {"vans"}, {})};
  auto& manager = Manager({path});
  h.RunFrames(6);
  const auto names = Names(manager);
  ASSERT_EQ(names.size(), 4u) << "two entries of two each, then none is active";
  // Which entry is drawn first is random, so names are compared with each other and not with fixed
  // text.
  EXPECT_EQ(names[0], names[1]);
  EXPECT_EQ(names[2], names[3]);
  EXPECT_NE(names[0], names[2]);
  for (const auto& entry : manager.trafficGroups[0].pathsInGroup[0].trafficCollection) {
    EXPECT_EQ(entry.spawnedInPath, 2);
    EXPECT_FALSE(entry.isActive);
  }
}

TEST_F(TrafficPlacementTest, UnloadedCollectionsRetireTheirEntryAndAMissingPointSkipsItsPath) {
  // The first choice of an entry is its middle list, then first, then end.
  auto fallback = Path("Fallback", 2, 2, 2);
  // The middle and first lists both fail before the end list loads, which makes the requests
  // nowhere, nowhere, back.
  fallback.trafficCollection = {Entry({"nowhere"}, {"nowhere"}, {"back"})};
  auto retired = Path("Retired", 3, 3, 3);
  retired.trafficCollection = {Entry({"nowhere"}, {}, {})};
  auto broken = Path("Broken", 3, 3, 3);
  broken.trafficCollection = {Entry({}, {"cars", "back"}, {})};
  // The handle in pathPoints goes empty with its object. Two usable points remain, yet the path
  // gets no vehicle. Its cars are still requested, while back is already loaded by the first path.
  engine::Object::DestroyImmediate(broken.pathPoints[1].get());
  auto& manager = Manager({fallback, retired, broken});
  h.RunFrames(6);
  EXPECT_EQ(Names(manager), (std::vector<std::string>{"Back(Clone)", "Back(Clone)"}));
  EXPECT_FALSE(manager.trafficGroups[0].pathsInGroup[1].trafficCollection[0].isActive);
  // A loaded key is not asked for again; one that failed is, each time it is named. A broken path's
  // collections load all the same.
  EXPECT_EQ(manager.collectionLoads, (std::vector<std::string>{"nowhere", "nowhere", "back", "nowhere", "cars"}));
}

TEST_F(TrafficPlacementTest, TheHomeHidesTheParkedVehiclesAndDestroyingTheManagerTakesThemAway) {
  auto path = Path("Lot", 3, 3, 3);
  path.trafficCollection = {Entry({}, {"cars"}, {})};
  path.spawnPerCollectionMax = 3;
  auto& manager = Manager({path});
  h.RunFrames(6);
  // One Body renderer per vehicle and none on the points, so three renderers mean three vehicles.
  const auto renderers = root->GetComponentsInChildren<engine::Renderer>();
  ASSERT_EQ(renderers.size(), 3u);
  InteriorOpenEvent opened;
  opened.isOpened = true;
  MEvent::Trigger(opened);
  for (auto* r : renderers) EXPECT_FALSE(r->enabled());
  MEvent::Trigger(InteriorOpenEvent{});
  for (auto* r : renderers) EXPECT_TRUE(r->enabled());

  // Copied because the manager's own list goes with the manager.
  const auto placed = manager.spawnedObjects;
  // Only the component is destroyed. The root and points stay, so the vehicles vanish through the
  // manager's own cleanup and not with a parent.
  engine::Object::DestroyImmediate(&manager);
  h.RunFrames(1);
  for (const auto& object : placed) EXPECT_FALSE(object);
  MEvent::Trigger(opened);  // a manager gone leaves the bus
}

}  // namespace traffic_placement_tests
