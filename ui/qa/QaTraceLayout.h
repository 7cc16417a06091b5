#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class FightManager;
class IAllySlotsController;

// A screen point as adb's input commands take it: pixels from the top left.
struct QaAdbPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const QaAdbPoint&, const QaAdbPoint&) = default;
};

// On-screen positions for the QA trace in adb coordinates, so that the harness can tap or drag by them.
class QaTraceLayout {
 public:
  // x unchanged and y = screen height - the engine's y (origin at the bottom left), both rounded to the
  // nearest integer, halves to the even one.
  static QaAdbPoint FromScreen(engine::Vector2 screen, float screenHeight);
  // The adb point of a world point through the camera at the current screen height; false (and 0,0) without
  // a camera or for a point behind it.
  static bool TryAdb(const engine::Camera* camera, engine::Vector3 world, QaAdbPoint& adb);
  // "x,y" of the transform's position through the camera, "off" without a transform or when `TryAdb` fails.
  static std::string Point(const engine::Camera* camera, const engine::Transform* transform);

  // The fight squad's layout, so the harness can drag fighters between slots by coordinates:
  // "src=<src> screen=<w>x<h> slot_count=<n> slots=<i>:<occupant id or ->@<point>;... allies=<id or
  // ?>:s<slot or -1>@<point>;..." ("-" without allies). Both read the fight, so they are defined with it
  // (fight/QaTraceLayoutFight.cpp); this layer only declares them.
  static std::string FightLayout(const FightManager& manager, IAllySlotsController& slots, std::string_view src);
  // Switch-only. The layout as a "fight_layout" line while the trace is on; nothing without a manager or slots.
  static void Fight(const FightManager* manager, IAllySlotsController* slots, std::string_view src);
};
