#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "worldmap/camera/Bounds2D.h"

class GameCamera;
namespace engine {
class Transform;
}  // namespace engine

// The board camera rig as the game scene builds it: its baked values and its overview flight, shipped in
// data/content/board_camera.json.
struct BoardCameraSettings {
  static constexpr const char* FileName = "board_camera.json";

  // One step of the overview flight: between two points of the board plane (x, z), the normalised zoom
  // going from the first value to the second.
  struct FlightStep {
    engine::Vector2 From;
    engine::Vector2 To;
    float Time = 1;
    float Delay = 0;
    engine::Vector2 Zoom{1, 1};
  };

  float Size = 9;
  engine::Vector2 SizeRange{5, 14};
  float FollowHeroSpeed = 6;
  float ReturnToHeroSpeed = 8;
  float MoveToTargetSpeed = 2;
  float PanSpeed = 1;
  float TouchZoomSpeed = 0.02f;
  float MouseZoomSpeed = 1;
  // The pan bounds on the board plane (x, z) until the board's world sets its own.
  Bounds2D Bounds{{-12, -16}, {12, 16}};
  // The camera's height above the board.
  float Height = 20;
  std::vector<FlightStep> Overview;

  // Missing fields keep their defaults; throws on text that is no JSON object.
  static BoardCameraSettings Parse(std::string_view text);
  // The shipped file; the defaults, logged, when it is missing or unreadable.
  static BoardCameraSettings LoadShipped();
};

class BoardCameraRig {
 public:
  static constexpr const char* RigName = "CameraRig";
  static constexpr const char* CameraName = "Main Camera";
  static constexpr const char* AnimatorName = "CameraAnimator";

  // The rig over the board plane, looking straight down: a `GameCamera` on the rig, the main camera as its
  // child at the rig's height, the board's spotlight, and a `CameraAnimator` beside it with the overview
  // flight between its waypoints.
  static GameCamera& Build(const BoardCameraSettings& settings, engine::Transform* parent = nullptr);
};
