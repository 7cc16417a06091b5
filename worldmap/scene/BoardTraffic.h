#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

// The traffic of the board worlds as the build ships it in "content/board/traffic.json": the vehicle and
// wagon templates, and per board world its routes, the paths a `TrafficSystemManager` drives along them and
// the points a `TrafficManager` parks vehicles on. Places are on the board plane: x and z.
//
//   {"vehicles": [{"template": "TrafficCar_Red", "sprite": "TrafficCarRed", "length": 0.9, "wagon": false,
//                  "colorPreset": "Cars"}],
//    "worlds": [{"world": "board_world_0",
//                "routes": [{"name": "RingRoad", "closed": true, "baseSpeed": 1, "knots": [[-5, -6], ...],
//                            "points": [{"knot": 0}, {"knot": 2, "speed": 0.5, "pause": 2, "reverse": false,
//                                        "reposition": false}]}],
//                "drive": [{"name": "Roads", "paths": [{"name": "Cars", "route": "RingRoad", "simulateTime": 30,
//                           "train": false, "trainLength": 0, "stepped": false,
//                           "units": [{"collection": "traffic_cars", "timeGap": 4}]}]}],
//                "parking": [{"name": "Lots", "paths": [{"name": "Market", "points": [[-3, 8]], "heading": 90,
//                             "spawnMin": 2, "spawnMax": 4, "spawnPerCollectionMax": 2, "stepped": false,
//                             "collections": [{"first": [], "middle": ["traffic_cars"], "end": []}]}]}]}]}
struct BoardTraffic {
  // A template of a vehicle seen from above, its front to +z: a picture lying on the board plane, drawn at 100
  // pixels a unit, a "hook" child at its front and a "link" child at its back, half its length away. With a
  // colour preset (of "content/random_color_presets.json") each copy tints its picture with a colour drawn
  // from it.
  struct Vehicle {
    std::string templateName;
    std::string sprite;
    float length = 1;
    bool wagon = false;
    std::string colorPreset;
  };
  // A route point stands on one knot of its route's spline.
  struct RoutePoint {
    int knot = 0;
    float speed = 1;
    float pause = 0;
    bool reverse = false;
    bool reposition = false;
  };
  struct Route {
    std::string name;
    bool closed = false;
    float baseSpeed = 0.5f;
    std::vector<engine::Vector2> knots;
    std::vector<RoutePoint> points;
  };
  struct Unit {
    std::string collection;
    float timeGap = 0;
  };
  struct DrivePath {
    std::string name;
    std::string route;
    float simulateTime = 0;
    bool train = false;
    int trainLength = 0;
    bool stepped = false;
    std::vector<Unit> units;
  };
  struct DriveGroup {
    std::string name;
    float maxRouteLengthInSeconds = 60;
    std::vector<DrivePath> paths;
  };
  struct ParkingEntry {
    std::vector<std::string> first;
    std::vector<std::string> middle;
    std::vector<std::string> end;
  };
  struct ParkingPath {
    std::string name;
    std::vector<engine::Vector2> points;
    // The facing of the parked vehicles, in degrees about the vertical.
    float heading = 0;
    bool stepped = false;
    int spawnMin = 0;
    int spawnMax = 1;
    int spawnPerCollectionMax = 2;
    std::vector<ParkingEntry> collections;
  };
  struct ParkingGroup {
    std::string name;
    std::vector<ParkingPath> paths;
  };
  struct World {
    std::string world;
    std::vector<Route> routes;
    std::vector<DriveGroup> drive;
    std::vector<ParkingGroup> parking;
  };

  std::vector<Vehicle> vehicles;
  std::vector<World> worlds;

  static constexpr const char* FileName = "board/traffic.json";
  // Drawn over the ground, under the animals, the tiles and the hero.
  static constexpr int VehicleSortingOrder = -6;

  // Entries it cannot read are logged and left out.
  static BoardTraffic Parse(const engine::Json& content);
  // Empty, with the error logged, when the file cannot be read.
  static BoardTraffic LoadShipped();

  // The traffic of the board world under `key`; null for none.
  const World* Find(const std::string& key) const;
  // Registers every vehicle's template under its name; a colour preset the shipped presets do not have is
  // logged and the vehicle left untinted.
  void RegisterVehicles() const;
  // Puts the routes with their driving manager ("Traffic") and the parking manager ("Parking") under `root`.
  static void AddTo(const World& traffic, engine::GameObject& root);
};
