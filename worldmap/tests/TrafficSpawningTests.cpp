/*
 * Checks how TrafficSystemManager fills routes with vehicles from collections fetched through the
 * asset service, and what becomes of those vehicles and assets later. The fixture binds a fake
 * asset manager in a container, and the routes hang under one shared object that also carries the
 * manager. A test fills the fake's collections, describes routes and units, adds the manager and
 * runs frames so that loading and spawning can proceed. It then reads vehicles from the route, and
 * load or release counts from the fake. The weighted draw is tested on a collection alone, without
 * a manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "core/InteriorOpenEvent.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/math/Spline.h"
#include "engine/math/SplineContainer.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/Harness.h"
#include "worldmap/scene/TrafficCollectionSO.h"
#include "worldmap/scene/TrafficRoute.h"
#include "worldmap/scene/TrafficSystemManager.h"
#include "worldmap/scene/TrafficVehicleController.h"

namespace traffic_spawning_tests {

using engine::GameObject;
using engine::Vector3;

// Collections by key, each of one template named after it; loads can be held to show they are shared.
class TrafficAssets final : public IRemoteAssetsManager {
 public:
  std::map<std::string, std::vector<std::pair<std::string, int>>> collections;
  // Counts every data request, held or failed, so a value of 1 shows that callers shared a load.
  std::map<std::string, int> dataLoads;
  std::vector<std::string> released;
  // While true, data loads stay pending until CompleteHeld; template loads still finish at once.
  // CompleteHeld leaves the flag on, so later data loads are held too.
  bool hold = false;
  // Runs parallel to heldResults: load i is completed with result i, so both must grow and be
  // cleared together.
  std::vector<std::pair<std::string, engine::TaskCompletionSource<std::shared_ptr<engine::Object>>>> held;

  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    return engine::Task<std::vector<std::string>>::FromResult(std::vector<std::string>{});
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override {
    return engine::CompletedTask();
  }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference reference, bool) override {
    // A key that starts with this prefix gives a task that succeeds with an empty template, not
    // one that throws.
    if (reference.RuntimeKey.rfind("missing", 0) == 0) return engine::Task<engine::Template>::FromResult(engine::Template());
    // A renderer on a child, and the joints of a wagon half a unit ahead and behind.
    return engine::Task<engine::Template>::FromResult(engine::Template(reference.RuntimeKey, [](GameObject& root) {
      GameObject::Create("Body", &root.transform()).AddComponent<engine::SpriteRenderer>();
      GameObject::Create("hook", &root.transform()).transform().SetLocalPosition({0.5f, 0, 0});
      GameObject::Create("link", &root.transform()).transform().SetLocalPosition({-0.5f, 0, 0});
    }));
  }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool,
                                                               DataAssetReader) override {
    ++dataLoads[reference.RuntimeKey];
    // Stays null for an unknown key. It is settled before the hold check, so a held load delivers
    // what the map contained when the request was made.
    std::shared_ptr<engine::Object> result;
    if (const auto found = collections.find(reference.RuntimeKey); found != collections.end()) {
      auto collection = std::make_shared<TrafficCollectionSO>(reference.RuntimeKey);
      for (const auto& [key, weight] : found->second)
        collection->spawnCollection.push_back({AssetReference(key), {}, weight});
      result = collection;
    }
    if (hold) {
      held.emplace_back(reference.RuntimeKey, engine::TaskCompletionSource<std::shared_ptr<engine::Object>>());
      engine::Task<std::shared_ptr<engine::Object>> task = held.back().second.Task();
      heldResults.push_back(result);
      return task;
    }
    return engine::Task<std::shared_ptr<engine::Object>>::FromResult(result);
  }
  void CompleteHeld() {
    for (std::size_t i = 0; i < held.size(); ++i) held[i].second.TrySetResult(heldResults[i]);
    held.clear();
    heldResults.clear();
  }
  void ReleaseAsset(const AssetReference& reference) override { released.push_back(reference.RuntimeKey); }

 private:
  std::vector<std::shared_ptr<engine::Object>> heldResults;
};

class TrafficSpawningTest : public ::testing::Test {
 protected:
  // All members are built before this body runs, so assets exists although it is declared after
  // the container. The binding has to come before the resolve, whose result is dropped because it
  // is called only for its effect.
  TrafficSpawningTest() {
    engine::Random::Seed(11);
    container.Bind<IRemoteAssetsManager>().FromInstance(std::static_pointer_cast<IRemoteAssetsManager>(assets));
    container.Install<ServiceLocatorInstaller>();
    container.Resolve<ServiceLocator>();
  }

  // A straight route along x under the manager, with points at the given places.
  TrafficRoute& Route(const std::string& name, std::vector<float> points, float length = 40) {
    auto& object = GameObject::Create(name, &managerObject.transform());
    auto& spline = object.AddComponent<engine::SplineContainer>();
    // Tangents of a third of the length put the control points of a cubic curve at 0, 1/3, 2/3 and
    // all of the length, so x grows evenly with the curve parameter. For length 40 the inner two
    // lie near 13.3 and 26.7.
    const Vector3 third{length / 3, 0, 0};
    spline.splines = {engine::Spline({{{0, 0, 0}, Vector3::zero(), third}, {{length, 0, 0}, -third, Vector3::zero()}})};
    auto& route = object.AddComponent<TrafficRoute>();
    route.splineContainer = &spline;
    for (float x : points) {
      auto& p = GameObject::Create("Point", &object.transform());
      p.transform().SetPosition({x, 0, 0});
      route.routePoints.emplace_back(&p.AddComponent<TrafficPoint>());
    }
    return route;
  }
  static TrafficSystemManager::TrafficPaths Path(const std::string& name, TrafficRoute& route,
                                                 std::vector<TrafficSOUnit> units) {
    TrafficSystemManager::TrafficPaths path;
    path.pathName = name;
    path.trafficRoute = &route;
    path.units = std::move(units);
    return path;
  }
  static TrafficSOUnit Unit(const std::string& collection, float gap = 0) {
    return {AssetReferenceTrafficCollectionSO(collection), gap};
  }
  TrafficSystemManager& Manager(std::vector<TrafficSystemManager::TrafficGroups> groups) {
    auto& manager = managerObject.AddComponent<TrafficSystemManager>();
    manager.trafficGroups = std::move(groups);
    return manager;
  }
  // Skips handles whose vehicle was destroyed, so a count covers living vehicles only. The raw
  // pointers are good only as long as the vehicles live.
  static std::vector<TrafficVehicleController*> Vehicles(TrafficRoute& route) {
    std::vector<TrafficVehicleController*> out;
    for (const auto& v : route.vehicleCollection)
      if (v) out.push_back(v.get());
    return out;
  }

  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<TrafficAssets> assets = std::make_shared<TrafficAssets>();
  // Parent of the routes and holder of the manager component. Destroying just the component leaves
  // the routes available for checks.
  GameObject& managerObject = GameObject::Create("Traffic");
};

TEST_F(TrafficSpawningTest, AWeightedDrawSkipsInvalidEntriesAndHasNothingToDrawWithoutWeight) {
  TrafficCollectionSO collection("Cars");
  // Weights 1 and 3 count and the 6 doesn't, so draws run from 0 up to but not including 4. Draw 0
  // falls in the share of a; 1, 2 and 3 fall in the share of b.
  collection.spawnCollection = {{AssetReference("a"), {}, 1}, {AssetReference("b"), {}, 3}, {AssetReference(""), {}, 6}};
  struct Case {
    double draw;
    int index;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 1}}) {
    engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(std::initializer_list<double>{c.draw}));
    EXPECT_EQ(collection.PickIndex(), c.index) << c.draw;
  }
  // The draw is over the valid weights only: 4 lies outside it.
  engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(std::initializer_list<double>{4}));
  EXPECT_THROW(collection.PickIndex(), engine::InvalidOperation);
  // Puts a seeded source back, since the scripted one would otherwise serve later draws.
  engine::Random::Seed(11);

  // A total weight of zero leaves nothing to pick: the index is -1 and the reference tests false.
  // An empty collection gives the same index.
  for (auto& entry : collection.spawnCollection) entry.weight = 0;
  EXPECT_EQ(collection.PickIndex(), -1);
  EXPECT_FALSE(collection.GetWeightedReference());
  EXPECT_EQ(TrafficCollectionSO().PickIndex(), -1);
}

TEST_F(TrafficSpawningTest, EachUnitGetsAVehicleWithItsOwnGapAndOneKeyLoadsOnceForTwoPaths) {
  assets->collections["cars"] = {{"car", 1}};
  // A request made while the load is pending can't be served from a finished result, so a single
  // entry in held shows that the pending load itself is shared.
  assets->hold = true;
  TrafficRoute& north = Route("North", {0, 20});
  TrafficRoute& south = Route("South", {0, 20});
  auto first = Path("N", north, {Unit("cars", 1), Unit("cars", 2), Unit("cars", 3), Unit("cars", 4)});
  auto second = Path("S", south, {Unit("cars")});
  second.steppedPointsFill = true;
  Manager({{"Roads", 0, 60, 0, false, {first, second}}});
  h.RunFrames(2);
  ASSERT_EQ(assets->held.size(), 1u) << "one load for every request of the key";
  assets->CompleteHeld();
  h.RunFrames(2);
  EXPECT_EQ(assets->dataLoads["cars"], 1);
  const auto vehicles = Vehicles(north);
  ASSERT_EQ(vehicles.size(), 4u);
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    // Vehicle i has the gap of unit i, so the values 1 to 4 also show that vehicles are listed in
    // unit order.
    EXPECT_FLOAT_EQ(vehicles[i]->timeGap, static_cast<float>(i + 1)) << i;
    EXPECT_EQ(vehicles[i]->transform().parent(), &north.transform());
  }
  EXPECT_EQ(Vehicles(south).size(), 1u);
}

TEST_F(TrafficSpawningTest, ATrainTakesItsWagonsFromUnitsTwoOneAndZeroAndTheLastLeads) {
  assets->collections["c0"] = {{"engine", 1}};
  assets->collections["c1"] = {{"carriage", 1}};
  assets->collections["c2"] = {{"tail", 1}};
  struct Case {
    int length;
    std::vector<std::string> wagons;
  };
  // Unit 2 gives the first wagon made, unit 0 the last and unit 1 those between, so length 5 is 1
  // + 3 + 1. Length 2 leaves out unit 1, and length 1 is just the wagon from unit 2.
  for (const Case& c : {Case{5, {"tail", "carriage", "carriage", "carriage", "engine"}}, Case{2, {"tail", "engine"}},
                        Case{1, {"tail"}}}) {
    TrafficRoute& route = Route("Rails" + std::to_string(c.length), {0, 30});
    // Distinct gaps show which one is used: only the 7 of unit 0 ever appears, on the last wagon
    // of a train.
    auto path = Path("Train", route, {Unit("c0", 7), Unit("c1", 8), Unit("c2", 9)});
    path.trainRoute = true;
    path.trainLength = c.length;
    auto& manager = Manager({{"Rails", 0, 60, 0, false, {path}}});
    h.RunFrames(3);
    const auto wagons = Vehicles(route);
    ASSERT_EQ(wagons.size(), c.wagons.size()) << c.length;
    for (std::size_t i = 0; i < wagons.size(); ++i) {
      EXPECT_EQ(wagons[i]->gameObject().name(), c.wagons[i] + "(Clone)") << c.length << " " << i;
      const bool last = i + 1 == wagons.size();
      // A lone wagon is last as well, but it comes from unit 2 and has gap 0, neither 7 nor 9.
      EXPECT_FLOAT_EQ(wagons[i]->timeGap, last && c.length > 1 ? 7 : 0) << c.length << " " << i;
      EXPECT_EQ(wagons[i]->haveParent, !last);
      if (!last) {
        // A wagon's parent is the one made after it, so the chain leads forward to the last wagon,
        // which has no parent.
        EXPECT_EQ(wagons[i]->trainParent.get(), wagons[i + 1]);
        // Each link sits on the hook of the wagon made before it: a unit apart along the rails.
        EXPECT_NEAR(wagons[i + 1]->transform().position().x - wagons[i]->transform().position().x, 1, 1e-3f);
      }
    }
    // The managers share one object, so this case's manager is removed before the next is added.
    engine::Object::DestroyImmediate(&manager);
  }
}

TEST_F(TrafficSpawningTest, BrokenPathsAndFailedLoadsAreLoggedByNameAndTheRestSpawns) {
  // Has to exist before the frames run, or the messages would be missed.
  engine::LogCapture log;
  assets->collections["cars"] = {{"car", 1}};
  // Three units end without a vehicle, each at a different stage: nowhere has no collection,
  // ghosts loads but its template is empty, and none loads but has no weight to draw from.
  assets->collections["ghosts"] = {{"missing_car", 1}};
  assets->collections["none"] = {{"car", 0}};
  TrafficRoute& good = Route("Good", {0, 20});
  TrafficRoute& short_ = Route("Short", {0});
  TrafficRoute& other = Route("Other", {0, 20});
  auto stepped = [](TrafficSystemManager::TrafficPaths p) {
    p.steppedPointsFill = true;
    return p;
  };
  auto& manager = Manager({{"Empty", 0, 60, 0, false, {}},
                           {"Roads", 0, 60, 0, false,
                            {stepped(Path("Main", good, {Unit("cars"), Unit("nowhere"), Unit("ghosts"), Unit("none")})),
                             Path("Stub", short_, {Unit("cars")}), Path("Bare", other, {})}}});
  h.RunFrames(4);
  // One of Main's four units succeeds; the other three are skipped without stopping the path.
  EXPECT_EQ(Vehicles(good).size(), 1u);
  EXPECT_TRUE(Vehicles(short_).empty());
  const auto lines = log.Lines();
  const auto has = [&](const std::string& text) {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Group 'Empty' has no paths!"));
  EXPECT_TRUE(has("Route 'Short' has fewer than two points"));
  EXPECT_TRUE(has("[Traffic] Path 'Bare' has no units. Skipping."));
  EXPECT_TRUE(has("[Traffic] Path 'Main': failed to load TrafficCollectionSO 'nowhere'. Skipping."));
  EXPECT_TRUE(has("[Traffic] Failed to load prefab. Path='Main', Collection='ghosts', Key='missing_car'. Skipping spawn."));
  EXPECT_TRUE(has("[Traffic] No valid prefabRef. Path='Main', Collection='none'."));
  // The failed loads are let go at once, the good ones when the manager goes.
  EXPECT_EQ(std::count(assets->released.begin(), assets->released.end(), "nowhere"), 1);
  EXPECT_EQ(std::count(assets->released.begin(), assets->released.end(), "missing_car"), 1);
  EXPECT_EQ(std::count(assets->released.begin(), assets->released.end(), "cars"), 0);
  // The ghosts collection counts although its template failed, because the collection itself
  // loaded. The keys nowhere and missing_car are already released and don't count.
  const std::size_t loaded = manager.LoadedReferenceCount();
  EXPECT_EQ(loaded, 4u) << "cars, ghosts, none and the car template";
  engine::Object::DestroyImmediate(&manager);
  EXPECT_EQ(std::count(assets->released.begin(), assets->released.end(), "cars"), 1);
  EXPECT_EQ(std::count(assets->released.begin(), assets->released.end(), "car"), 1);
  // The route outlives the manager component, so it can still be asked for its vehicles.
  EXPECT_TRUE(Vehicles(good).empty()) << "the vehicles go with the manager";
}

TEST_F(TrafficSpawningTest, OpeningTheHomeHidesTheTrafficPresentThenAndClosingItShowsItAgain) {
  assets->collections["cars"] = {{"car", 1}};
  TrafficRoute& route = Route("Road", {0, 20});
  auto path = Path("Main", route, {Unit("cars"), Unit("cars")});
  Manager({{"Roads", 0, 60, 0, false, {path}}});
  h.RunFrames(3);
  // Gathered before the opening, one renderer per vehicle, so Late is not among them.
  const auto renderers = managerObject.GetComponentsInChildren<engine::Renderer>();
  ASSERT_EQ(renderers.size(), 2u);
  InteriorOpenEvent opened;
  opened.isOpened = true;
  MEvent::Trigger(opened);
  for (auto* r : renderers) EXPECT_FALSE(r->enabled());
  // One that comes while the home is open is not hidden.
  auto& late = GameObject::Create("Late", &managerObject.transform()).AddComponent<engine::SpriteRenderer>();
  // isOpened keeps its default of false, which stands for closing.
  InteriorOpenEvent closed;
  MEvent::Trigger(closed);
  for (auto* r : renderers) EXPECT_TRUE(r->enabled());
  EXPECT_TRUE(late.enabled());
}

}  // namespace traffic_spawning_tests
