/*
 * Checks the board's traffic twice: as shipped, and as parsed from faulty entries. The first test
 * builds a world's routes and parking, gathers the vehicle collections they refer to, and follows
 * each reference through the catalogue to a registered template that it instantiates. Vehicles
 * have to be registered before such a lookup, and shipped data has to be in place before it is
 * loaded. The second test feeds in broken entries and expects the usable rest to be kept and a log
 * line for what was dropped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/ContentCatalog.h"
#include "content/RandomColorPreset.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "worldmap/scene/BoardTraffic.h"
#include "worldmap/scene/MaterialColors.h"
#include "worldmap/scene/TrafficCollectionSO.h"
#include "worldmap/scene/TrafficManager.h"
#include "worldmap/scene/TrafficRoute.h"
#include "worldmap/scene/TrafficSystemManager.h"

namespace board_traffic_tests {

using engine::GameObject;

// The catalogue's data entry under `key`, read as a collection; null when there is none.
std::shared_ptr<TrafficCollectionSO> ShippedCollection(const std::string& key) {
  const ContentCatalog::Entry* entry = ContentCatalog::Current().Find(key);
  // An entry of another kind also gives null, before its target is taken for a file name.
  if (!entry || entry->kind != ContentCatalog::Kind::Data) return nullptr;
  const std::string text = engine::fs::ReadAllText(engine::Application::AppDataPath() + "/content/" + entry->target);
  // The path uses AppDataPath as it is at the time of the call, so it has to point to the same
  // data as the current catalogue. The cast gives null when the file holds some other type of
  // object.
  return std::dynamic_pointer_cast<TrafficCollectionSO>(TrafficCollectionSO::Read(engine::json::Parse(text)));
}

TEST(BoardTrafficTest, TheFirstWorldShipsDrivableRoutesATrainParkingAndCollectionsOfJoinableVehicles) {
  testing_support::ShippedData shipped;
  testing_support::Harness h;
  const BoardTraffic traffic = BoardTraffic::LoadShipped();
  // Puts the vehicle templates into the registry that Templates::Find searches further down.
  traffic.RegisterVehicles();
  const BoardTraffic::World* world = traffic.Find("board_world_0");
  ASSERT_NE(world, nullptr);
  GameObject& root = GameObject::Create("World");
  BoardTraffic::AddTo(*world, root);

  auto* drive = root.transform().Find("Traffic")->gameObject().GetComponent<TrafficSystemManager>();
  ASSERT_NE(drive, nullptr);
  std::set<std::string> collections;
  int trains = 0;
  // Gathered over the points of all routes: the shipped data must use each of these features
  // somewhere, not all on one point.
  bool pause = false, reverse = false, reposition = false;
  for (const auto& group : drive->trafficGroups)
    for (const auto& path : group.pathsInGroup) {
      ASSERT_TRUE(path.trafficRoute) << path.pathName;
      EXPECT_TRUE(path.trafficRoute->CheckDrivable()) << path.pathName;
      for (const auto& point : path.trafficRoute->routePoints) {
        pause |= point->pauseTime > 0;
        reverse |= point->trainReverse;
        reposition |= point->trainReposition;
      }
      // A train of length 3 needs at least three units on its path.
      if (path.trainRoute) {
        ++trains;
        EXPECT_EQ(path.trainLength, 3);
        EXPECT_GE(path.units.size(), 3u);
      }
      // A set, since many units may name the same collection. The parking's references join it
      // below.
      for (const auto& unit : path.units) collections.insert(unit.spawnCollection.RuntimeKey);
    }
  EXPECT_EQ(trains, 1);
  EXPECT_TRUE(pause && reverse && reposition);

  auto* parking = root.transform().Find("Parking")->gameObject().GetComponent<TrafficManager>();
  ASSERT_NE(parking, nullptr);
  ASSERT_EQ(parking->trafficGroups.size(), 1u);
  const auto& lot = parking->trafficGroups[0].pathsInGroup.at(0);
  EXPECT_EQ(lot.pathPoints.size(), 4u);
  for (const auto& entry : lot.trafficCollection)
    for (const auto& reference : entry.spawnMiddle) collections.insert(reference.RuntimeKey);

  // Each collection is a data entry of the catalogue whose vehicles are template entries that resolve to
  // registered templates: a drawn picture lying on the board, with the joints a train and a chain need.
  EXPECT_EQ(collections, (std::set<std::string>{"traffic_cars", "traffic_train"}));
  // Holds the objects that carry the picture, not the vehicles' roots, because the tint component
  // sits beside the renderer.
  std::vector<GameObject*> tinted;
  for (const std::string& key : collections) {
    const auto collection = ShippedCollection(key);
    ASSERT_NE(collection, nullptr) << key;
    // An index below 0 would mean that the collection has nothing to pick.
    ASSERT_GE(collection->PickIndex(), 0) << key;
    for (const WeightedPrefab& prefab : collection->spawnCollection) {
      // The reference is resolved in two steps: its key finds the catalogue entry, and the entry's
      // target is the name the template is registered under.
      const ContentCatalog::Entry* entry = ContentCatalog::Current().Find(prefab.prefabRef.RuntimeKey);
      ASSERT_TRUE(entry && entry->kind == ContentCatalog::Kind::Template) << prefab.prefabRef.RuntimeKey;
      const engine::Template vehicle = engine::Templates::Find(entry->target);
      ASSERT_TRUE(vehicle.IsValid()) << entry->target;
      GameObject& made = engine::Instantiate(vehicle);
      EXPECT_NE(made.transform().Find("hook"), nullptr) << entry->target;
      EXPECT_NE(made.transform().Find("link"), nullptr) << entry->target;
      const auto* body = made.GetComponentInChildren<engine::SpriteRenderer>();
      ASSERT_TRUE(body && body->sprite()) << entry->target;
      // A picture without art would still give a sprite, just a placeholder, so a non-null sprite
      // alone is not enough.
      EXPECT_FALSE(body->sprite()->isPlaceholder) << entry->target;
      if (body->gameObject().GetComponent<RandomMaterialColors>()) tinted.push_back(&body->gameObject());
    }
  }
  // A tinted car takes a colour of its preset on its first frame.
  ASSERT_FALSE(tinted.empty());
  // The colour is not there right after Instantiate; frames have to run first.
  h.RunFrames(2);
  for (GameObject* body : tinted) {
    const auto* colors = body->GetComponent<RandomMaterialColors>();
    ASSERT_TRUE(colors->_colorPreset && colors->_materialInstance);
    EXPECT_EQ(colors->_colorPreset->presetName, "Cars");
    const auto& choices = colors->_colorPreset->colors;
    EXPECT_NE(std::find(choices.begin(), choices.end(), colors->_materialInstance->color()), choices.end());
    // The renderer must show the very material whose colour was checked, or the chosen colour
    // would not be seen.
    EXPECT_EQ(body->GetComponent<engine::SpriteRenderer>()->sharedMaterial(), colors->_materialInstance);
  }
}

TEST(BoardTrafficTest, EntriesItCannotUseAreLoggedAndLeftOut) {
  // Started before Parse, which writes its messages while it reads.
  engine::LogCapture log;
  const BoardTraffic traffic = BoardTraffic::Parse(engine::json::Parse(R"({
    "vehicles": [{"template": "Car", "sprite": "CarPicture"}, {"template": "NoPicture"}],
    "worlds": [{"routes": []},
               {"world": "w", "routes": [{"name": "Lane", "knots": [[0, 0], [4, "x"], [8, 0]],
                                          "points": [{"knot": 0}, {"knot": 1, "pause": 2}, {"knot": 2}]}]}]})"));
  ASSERT_EQ(traffic.vehicles.size(), 1u);
  EXPECT_EQ(traffic.vehicles[0].templateName, "Car");
  ASSERT_EQ(traffic.worlds.size(), 1u);
  // The middle knot [4, "x"] is dropped, so [8, 0] moves from index 2 to 1. Points are matched
  // with the knots that remain: the point on knot 1 now stands on [8, 0] with its pause of 2, and
  // the one on knot 2 goes.
  const BoardTraffic::Route& lane = traffic.worlds[0].routes.at(0);
  EXPECT_EQ(lane.knots.size(), 2u);
  ASSERT_EQ(lane.points.size(), 2u) << "the point on the third knot has none left to stand on";
  EXPECT_FLOAT_EQ(lane.points[1].pause, 2);
  const std::string text = log.Dump();
  // The numbers in these messages are places in the list, counted from 0, so Vehicle 1 is the
  // second one.
  EXPECT_NE(text.find("Vehicle 1 has no template or sprite and is left out."), std::string::npos) << text;
  EXPECT_NE(text.find("Traffic 0 names no board world and is left out."), std::string::npos) << text;
  EXPECT_NE(text.find("Route 'Lane' has a place that is no [x, z] pair"), std::string::npos) << text;
  EXPECT_NE(text.find("Route 'Lane' has a point on knot 2, which it does not have"), std::string::npos) << text;
  // A document that is an array instead of an object gives empty traffic and does not throw.
  EXPECT_EQ(BoardTraffic::Parse(engine::json::Parse("[]")).worlds.size(), 0u);

  // A colour preset that is not shipped leaves the vehicle untinted.
  testing_support::ShippedData shipped;
  testing_support::Harness h;
  BoardTraffic unknown;
  // The last value names the colour preset. The vehicle is registered all the same and can be
  // instantiated, just without the tint component.
  unknown.vehicles = {{"TrafficCar_Unknown", "TrafficCarLight", 0.9f, false, "Nope"}};
  unknown.RegisterVehicles();
  EXPECT_TRUE(log.ContainsPart("Vehicle 'TrafficCar_Unknown' names the colour preset 'Nope', which is not shipped"));
  GameObject& made = engine::Instantiate(engine::Templates::Find("TrafficCar_Unknown"));
  EXPECT_EQ(made.GetComponentInChildren<RandomMaterialColors>(), nullptr);
}

}  // namespace board_traffic_tests
