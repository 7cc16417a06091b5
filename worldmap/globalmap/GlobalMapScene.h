#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class GlobalMapManager;
namespace engine {
class Transform;
}  // namespace engine

// The world map as the game scene builds it, shipped in data/content/global_map.json: the city map, the map
// camera, the road graph with the district of each area, the hero token, the cloud overlay and the
// manager's values.
struct GlobalMapLayout {
  static constexpr const char* FileName = "global_map.json";

  struct Vertex {
    std::string name;
    // Map units from the map's centre: x right, y up the picture.
    engine::Vector2 position;
  };

  // Where the map's centre stands on the ground plane, far from the board.
  engine::Vector3 origin{0, 0, 1000};
  std::string mapSprite = "global_map_city";
  float cameraHeight = 30;
  float cameraSize = 5;
  engine::Vector2 cameraSizeRange{2, 5};
  // Above the board camera's, so that the open map covers the board.
  float cameraDepth = 10;
  float gameCameraMinZoom = 2;
  float mapCameraMinZoom = 1;
  float mapCameraMaxZoom = 0;
  float gameCameraZoomOutTime = 5;
  float gameCameraZoomInTime = 5;
  float mapCameraZoomTime = 3;
  float cloudsAppearOffset = 4.5f;
  float routeDuration = 5;
  float routeMinCameraZoom = 0.8f;
  float routeCameraZoomTime = 1.5f;
  float routeCameraFollowSpeed = 2;
  std::string cloudSprite = "global_map_cloud";
  float cloudsShowTime = 1;
  float cloudsHideTime = 1;
  float cloudsFadeOut = 1;
  std::string tokenSprite = "global_map_token";
  // The vertex name of each district, by map index.
  std::vector<std::string> areas;
  std::vector<Vertex> vertices;
  // Two-way roads between named vertices.
  std::vector<std::pair<std::string, std::string>> roads;

  // Missing fields keep their defaults; throws on text that is no JSON object.
  static GlobalMapLayout Parse(std::string_view text);
  // The shipped file; an empty map (no areas), logged, when it is missing or unreadable.
  static GlobalMapLayout LoadShipped();
};

class GlobalMapScene {
 public:
  static constexpr const char* RootName = "GlobalMap";
  static constexpr const char* CloudsName = "GlobalMapClouds";

  // The world map's objects under a new "GlobalMap" object: the manager on it and, under its inactive root,
  // the city map with the road graph, the map camera and the hero token; the cloud overlay beside. An area
  // naming an unknown vertex keeps its place without a vertex; a road naming one is left out; fewer areas
  // than `boardCount` districts with a board leave the rest without a pin. Each is logged naming the entry.
  static GlobalMapManager& Build(const GlobalMapLayout& layout, std::size_t boardCount,
                                 engine::Transform* parent = nullptr);
};
