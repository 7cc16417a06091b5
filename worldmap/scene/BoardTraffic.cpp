/*
 * Turns the JSON description of vehicles and traffic into templates and scene objects, in two
 * stages. Parse builds plain data in which routes, collections and colour presets are still named
 * by text. RegisterVehicles then resolves the presets and registers the vehicle templates, while
 * AddTo builds the objects of one world, usually the one Find returns. Within AddTo the routes
 * come before the drive paths, which look them up by name. Collection keys are only wrapped as
 * references here, never loaded.
 */
#include "worldmap/scene/BoardTraffic.h"

#include <exception>
#include <map>
#include <utility>

#include "content/RandomColorPreset.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Spline.h"
#include "engine/math/SplineContainer.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "worldmap/scene/MaterialColors.h"
#include "worldmap/scene/TrafficManager.h"
#include "worldmap/scene/TrafficRoute.h"
#include "worldmap/scene/TrafficSystemManager.h"

namespace {

// Changes `into` only for a real JSON boolean, so a missing key, a 1 or the text "true" keeps the
// default the caller put there.
void ReadFlag(const engine::Json& object, std::string_view name, bool& into) {
  if (const engine::Json* value = engine::json::Find(object, name); value && value->is_boolean())
    into = value->get<bool>();
}

// Accepts whole numbers only: 2.5 or the text "2" leaves the caller's default in place instead of
// being rounded or converted.
void ReadWhole(const engine::Json& object, std::string_view name, int& into) {
  if (const engine::Json* value = engine::json::Find(object, name); value && value->is_number_integer())
    into = value->get<int>();
}

// A list of [x, z] pairs; a pair it cannot read is logged with `what` and left out.
std::vector<engine::Vector2> ReadPlaces(const engine::Json& object, std::string_view name, const std::string& what) {
  std::vector<engine::Vector2> places;
  const engine::Json* list = engine::json::Find(object, name);
  if (!list || !list->is_array()) return places;
  // Kept places close up, so a place's index counts the readable ones before it: of a good, a bad
  // and a good pair, the last gets index 1.
  for (const engine::Json& item : *list) {
    if (item.is_array() && item.size() == 2 && item[0].is_number() && item[1].is_number()) {
      places.emplace_back(item[0].get<float>(), item[1].get<float>());
      continue;
    }
    engine::Log::Error("[BoardTraffic] " + what + " has a place that is no [x, z] pair; it is left out.");
  }
  return places;
}

// Gives the keys in file order; a missing list and an empty one both come back empty, and items
// that are no text are passed over.
std::vector<std::string> ReadKeys(const engine::Json& object, std::string_view name) {
  std::vector<std::string> keys;
  if (const engine::Json* list = engine::json::Find(object, name); list && list->is_array())
    for (const engine::Json& item : *list)
      if (item.is_string()) keys.push_back(item.get<std::string>());
  return keys;
}

// `read` is called for objects only, so the readers passed in need not check the item's kind. T
// appears only in the result and can't be deduced, which is why callers spell it out.
template <typename T, typename Read>
std::vector<T> ReadList(const engine::Json& object, std::string_view name, Read read) {
  std::vector<T> items;
  if (const engine::Json* list = engine::json::Find(object, name); list && list->is_array())
    for (const engine::Json& item : *list)
      if (item.is_object()) items.push_back(read(item));
  return items;
}

// The order of reading matters: the name goes into the messages of the later steps, and the knots
// must be complete before the points can be checked against their number.
BoardTraffic::Route ReadRoute(const engine::Json& item) {
  BoardTraffic::Route route;
  engine::json::ReadText(item, "name", route.name);
  ReadFlag(item, "closed", route.closed);
  engine::json::ReadNumber(item, "baseSpeed", route.baseSpeed);
  route.knots = ReadPlaces(item, "knots", "Route '" + route.name + "'");
  for (BoardTraffic::RoutePoint point : ReadList<BoardTraffic::RoutePoint>(item, "points", [](const engine::Json& p) {
         BoardTraffic::RoutePoint point;
         ReadWhole(p, "knot", point.knot);
         engine::json::ReadNumber(p, "speed", point.speed);
         engine::json::ReadNumber(p, "pause", point.pause);
         ReadFlag(p, "reverse", point.reverse);
         ReadFlag(p, "reposition", point.reposition);
         return point;
       })) {
    // With four knots the numbers 0 to 3 pass, while -1 and 4 are refused. AddTo indexes the knots
    // with this number without checking again, so this test is what keeps that access in range. A
    // route without knots loses all its points here.
    if (point.knot < 0 || point.knot >= static_cast<int>(route.knots.size())) {
      engine::Log::Error("[BoardTraffic] Route '" + route.name + "' has a point on knot " +
                         std::to_string(point.knot) + ", which it does not have; the point is left out.");
      continue;
    }
    route.points.push_back(point);
  }
  return route;
}

// The route and the collections stay plain names at this stage. A path may therefore name a route
// that does not exist, which shows only when AddTo looks it up.
BoardTraffic::DriveGroup ReadDriveGroup(const engine::Json& item) {
  BoardTraffic::DriveGroup group;
  engine::json::ReadText(item, "name", group.name);
  engine::json::ReadNumber(item, "maxRouteLengthInSeconds", group.maxRouteLengthInSeconds);
  group.paths = ReadList<BoardTraffic::DrivePath>(item, "paths", [](const engine::Json& p) {
    BoardTraffic::DrivePath path;
    engine::json::ReadText(p, "name", path.name);
    engine::json::ReadText(p, "route", path.route);
    engine::json::ReadNumber(p, "simulateTime", path.simulateTime);
    ReadFlag(p, "train", path.train);
    ReadWhole(p, "trainLength", path.trainLength);
    ReadFlag(p, "stepped", path.stepped);
    path.units = ReadList<BoardTraffic::Unit>(p, "units", [](const engine::Json& u) {
      BoardTraffic::Unit unit;
      engine::json::ReadText(u, "collection", unit.collection);
      engine::json::ReadNumber(u, "timeGap", unit.timeGap);
      return unit;
    });
    return path;
  });
  return group;
}

// The spawn limits are passed on as read, and the single heading applies to every point of its
// path.
BoardTraffic::ParkingGroup ReadParkingGroup(const engine::Json& item) {
  BoardTraffic::ParkingGroup group;
  engine::json::ReadText(item, "name", group.name);
  group.paths = ReadList<BoardTraffic::ParkingPath>(item, "paths", [](const engine::Json& p) {
    BoardTraffic::ParkingPath path;
    engine::json::ReadText(p, "name", path.name);
    path.points = ReadPlaces(p, "points", "Parking path '" + path.name + "'");
    engine::json::ReadNumber(p, "heading", path.heading);
    ReadFlag(p, "stepped", path.stepped);
    ReadWhole(p, "spawnMin", path.spawnMin);
    ReadWhole(p, "spawnMax", path.spawnMax);
    ReadWhole(p, "spawnPerCollectionMax", path.spawnPerCollectionMax);
    path.collections = ReadList<BoardTraffic::ParkingEntry>(p, "collections", [](const engine::Json& c) {
      // The braces fill ParkingEntry by position, so the three lists must stay in the order the
      // struct declares them.
      return BoardTraffic::ParkingEntry{ReadKeys(c, "first"), ReadKeys(c, "middle"), ReadKeys(c, "end")};
    });
    return path;
  });
  return group;
}

// The plane's second coordinate becomes z and the height is 0: the knot [-5, -6] lands at (-5, 0,
// -6).
engine::Vector3 OnBoard(engine::Vector2 place) { return {place.x, 0, place.y}; }

// Wraps each key in a reference, keeping order and repeats; an empty list gives an empty one, so a
// parking entry may leave any of its three parts out.
std::vector<AssetReferenceTrafficCollectionSO> References(const std::vector<std::string>& keys) {
  std::vector<AssetReferenceTrafficCollectionSO> references;
  for (const std::string& key : keys) references.emplace_back(key);
  return references;
}

}  // namespace

// Vehicles and worlds are read independently, so a rejected entry costs nothing but itself. A
// missing list is not an error and leaves its part empty.
BoardTraffic BoardTraffic::Parse(const engine::Json& content) {
  BoardTraffic traffic;
  if (!content.is_object()) {
    engine::Log::Error("[BoardTraffic] The traffic file is not an object: the boards have no traffic.");
    return traffic;
  }
  // The loop takes each vehicle by value so that an accepted one can be moved into the result.
  for (Vehicle vehicle : ReadList<Vehicle>(content, "vehicles", [](const engine::Json& item) {
         Vehicle vehicle;
         engine::json::ReadText(item, "template", vehicle.templateName);
         engine::json::ReadText(item, "sprite", vehicle.sprite);
         engine::json::ReadNumber(item, "length", vehicle.length);
         ReadFlag(item, "wagon", vehicle.wagon);
         engine::json::ReadText(item, "colorPreset", vehicle.colorPreset);
         return vehicle;
       })) {
    // Only the template name and the sprite are required; a vehicle without the other keys is one
    // unit long, no wagon and untinted.
    if (vehicle.templateName.empty() || vehicle.sprite.empty()) {
      engine::Log::Error("[BoardTraffic] Vehicle " + std::to_string(traffic.vehicles.size()) +
                         " has no template or sprite and is left out.");
      continue;
    }
    traffic.vehicles.push_back(std::move(vehicle));
  }
  for (World world : ReadList<World>(content, "worlds", [](const engine::Json& item) {
         World world;
         engine::json::ReadText(item, "world", world.world);
         world.routes = ReadList<Route>(item, "routes", ReadRoute);
         world.drive = ReadList<DriveGroup>(item, "drive", ReadDriveGroup);
         world.parking = ReadList<ParkingGroup>(item, "parking", ReadParkingGroup);
         return world;
       })) {
    // The world's name is all that Find compares, so an entry without one could not be matched to
    // a board.
    if (world.world.empty()) {
      engine::Log::Error("[BoardTraffic] Traffic " + std::to_string(traffic.worlds.size()) +
                         " names no board world and is left out.");
      continue;
    }
    traffic.worlds.push_back(std::move(world));
  }
  return traffic;
}

// After a failure the result has no vehicles and no worlds, so callers need no separate error
// path: Find gives null for every key and RegisterVehicles does nothing.
BoardTraffic BoardTraffic::LoadShipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  try {
    return Parse(engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true}));
  } catch (const std::exception& error) {
    engine::Log::Error("[BoardTraffic] Can't read " + path + ": " + error.what());
    return {};
  }
}

// Names must match exactly, and the first of two worlds with the same name wins. The pointer leads
// into `worlds`, so it holds only while this object lives and that list is not changed.
const BoardTraffic::World* BoardTraffic::Find(const std::string& key) const {
  for (const World& world : worlds)
    if (world.world == key) return &world;
  return nullptr;
}

void BoardTraffic::RegisterVehicles() const {
  std::vector<std::shared_ptr<const RandomColorPreset>> presets;
  bool presetsRead = false;
  for (const Vehicle& vehicle : vehicles) {
    std::shared_ptr<const RandomColorPreset> preset;
    if (!vehicle.colorPreset.empty()) {
      // The presets are loaded at most once per call, and only if some vehicle names one. The flag
      // records the attempt itself: testing for an empty list would load again for each vehicle
      // when nothing was shipped.
      if (!presetsRead) presets = RandomColorPreset::LoadShipped();
      presetsRead = true;
      // The search runs to the end, so of several presets with the same name the last one is used.
      for (const auto& candidate : presets)
        if (candidate && candidate->presetName == vehicle.colorPreset) preset = candidate;
      if (!preset)
        engine::Log::Error("[BoardTraffic] Vehicle '" + vehicle.templateName + "' names the colour preset '" +
                           vehicle.colorPreset + "', which is not shipped; it is left untinted.");
    }
    // The builder outlives this method, so it holds its own copy of the vehicle and a share in the
    // preset, which stays alive after the local list is gone.
    engine::Templates::Register(vehicle.templateName, engine::Template(vehicle.templateName, [vehicle, preset](engine::GameObject& root) {
      if (vehicle.wagon) root.AddComponent<TrafficWagon>();
      auto& body = engine::GameObject::Create("Body", &root.transform());
      // Lying flat on the board plane with the picture's top to the front, as the ground and the animals.
      body.transform().SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
      auto& renderer = body.AddComponent<engine::SpriteRenderer>();
      renderer.SetSprite(engine::Sprites::Get(vehicle.sprite));
      renderer.sortingOrder = VehicleSortingOrder;
      if (preset) {
        // The picture is drawn light; its material's colour tints each copy.
        renderer.SetSharedMaterial(engine::Material::Create("Standard", vehicle.templateName + "_Body"));
        body.AddComponent<RandomMaterialColors>()._colorPreset = preset;
      }
      // The hook and the link hang on the root, not on the body: the body is tipped by 90 degrees,
      // so its z axis runs vertically. A length of 0.9 puts them at z 0.45 and -0.45.
      engine::GameObject::Create("hook", &root.transform()).transform().SetLocalPosition({0, 0, vehicle.length / 2});
      engine::GameObject::Create("link", &root.transform()).transform().SetLocalPosition({0, 0, -vehicle.length / 2});
    }));
  }
}

// The driving half and the parking half are built independently, and a world lacking one gets no
// holder object for it. Nothing looks for objects of an earlier call, so a second call with the
// same root adds a second set.
void BoardTraffic::AddTo(const World& traffic, engine::GameObject& root) {
  if (!traffic.routes.empty() || !traffic.drive.empty()) {
    auto& holder = engine::GameObject::Create("Traffic", &root.transform());
    // Serves only to turn the route names of the drive paths into components; the scene objects
    // own the routes, and the map ends with this block.
    std::map<std::string, TrafficRoute*> routes;
    for (const Route& authored : traffic.routes) {
      auto& object = engine::GameObject::Create(authored.name, &holder.transform());
      auto& spline = object.AddComponent<engine::SplineContainer>();
      std::vector<engine::Vector3> knots;
      for (engine::Vector2 knot : authored.knots) knots.push_back(OnBoard(knot));
      spline.splines = {engine::Spline::FromPoints(knots, authored.closed)};
      auto& route = object.AddComponent<TrafficRoute>();
      route.splineContainer = &spline;
      route.baseSpeed = authored.baseSpeed;
      for (std::size_t i = 0; i < authored.points.size(); ++i) {
        const RoutePoint& p = authored.points[i];
        auto& pointObject = engine::GameObject::Create("Point" + std::to_string(i), &object.transform());
        // Relies on the knot range checked in ReadRoute; a World filled in any other way must keep
        // to the same range.
        pointObject.transform().SetPosition(OnBoard(authored.knots[static_cast<std::size_t>(p.knot)]));
        auto& point = pointObject.AddComponent<TrafficPoint>();
        point.moveSpeedMultiplier = p.speed;
        point.pauseTime = p.pause;
        point.trainReverse = p.reverse;
        point.trainReposition = p.reposition;
        // Points are listed in the order of the file, not by knot number, so points on knots 0, 4
        // and 2 stay in that sequence.
        route.routePoints.emplace_back(&point);
      }
      // When two routes share a name both objects exist, but drive paths get the later one.
      routes[authored.name] = &route;
    }
    // The manager is added even for routes without drive groups. Its groups are filled in only
    // below, so anything it did while being added would find the list empty.
    auto& manager = holder.AddComponent<TrafficSystemManager>();
    for (const DriveGroup& authored : traffic.drive) {
      TrafficSystemManager::TrafficGroups group;
      group.groupName = authored.name;
      group.maxRouteLengthInSeconds = authored.maxRouteLengthInSeconds;
      for (const DrivePath& p : authored.paths) {
        TrafficSystemManager::TrafficPaths path;
        path.pathName = p.name;
        // An unknown route stays empty: the manager logs the path by name and skips it.
        if (const auto found = routes.find(p.route); found != routes.end()) path.trafficRoute = found->second;
        path.simulateTime = p.simulateTime;
        path.trainRoute = p.train;
        path.trainLength = p.trainLength;
        path.steppedPointsFill = p.stepped;
        for (const Unit& unit : p.units)
          path.units.push_back({AssetReferenceTrafficCollectionSO(unit.collection), unit.timeGap});
        // The path is moved, not copied, and must not be used after this line; the route it points
        // to is a scene component and stays where it is.
        group.pathsInGroup.push_back(std::move(path));
      }
      manager.trafficGroups.push_back(std::move(group));
    }
  }
  // Without parking groups there is neither a holder nor a manager. This return must stay after
  // the driving part, which does not depend on parking.
  if (traffic.parking.empty()) return;
  auto& holder = engine::GameObject::Create("Parking", &root.transform());
  auto& manager = holder.AddComponent<TrafficManager>();
  for (const ParkingGroup& authored : traffic.parking) {
    TrafficManager::TrafficGroups group;
    group.groupName = authored.name;
    for (const ParkingPath& p : authored.paths) {
      TrafficManager::TrafficPaths path;
      path.pathName = p.name;
      auto& pathObject = engine::GameObject::Create(p.name, &holder.transform());
      // Each parking path gets an object of its own that groups its points in the scene, even when
      // it has no points.
      path.pathObject = &pathObject;
      for (std::size_t i = 0; i < p.points.size(); ++i) {
        auto& point = engine::GameObject::Create("Point" + std::to_string(i), &pathObject.transform());
        point.transform().SetPosition(OnBoard(p.points[i]));
        // The heading turns the point about the vertical: 0 leaves its front towards +z, and 90
        // turns it towards +x.
        point.transform().SetRotation(engine::Quaternion::Euler(0, p.heading, 0));
        path.pathPoints.emplace_back(&point);
      }
      path.steppedPointsFill = p.stepped;
      path.spawnMin = p.spawnMin;
      path.spawnMax = p.spawnMax;
      path.spawnPerCollectionMax = p.spawnPerCollectionMax;
      // Entries are not merged: each becomes a collection of its own, with its first, middle and
      // end lists kept apart.
      for (const ParkingEntry& entry : p.collections) {
        TrafficManager::TrafficCollection collection;
        collection.spawnFirst = References(entry.first);
        collection.spawnMiddle = References(entry.middle);
        collection.spawnEnd = References(entry.end);
        path.trafficCollection.push_back(std::move(collection));
      }
      group.pathsInGroup.push_back(std::move(path));
    }
    manager.trafficGroups.push_back(std::move(group));
  }
}
