#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class GameObject;
}

// Writes one info line for every press of the primary pointer: where it went down, the topmost UI object
// under it with its rectangle and path, and the blocker above it that swallows the tap, if any. Installed at
// start-up in builds whose configuration enables the debug console.
class UiTapTracer : public engine::Component {
 public:
  static constexpr const char* Prefix = "[UiTrace]";
  static constexpr const char* ObjectName = "UiTapTracer";

  // Creates the tracer's object (kept across scene changes) once; later calls do nothing.
  static void Install();
  // The installed tracer, or null.
  static UiTapTracer* Instance();

  // The line of a press at `screen` (engine coordinates, origin bottom left) over `hits`, topmost first.
  std::string Line(engine::Vector2 screen, const std::vector<engine::ui::RaycastResult>& hits);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void AppendRect(const engine::GameObject& object);
  // The names of the object and up to three ancestors, outermost first, joined by "/".
  void AppendPath(const engine::GameObject& object);
  // The nearest of the object and its ancestors whose name holds "InvertedMask" or ends with "Block".
  static const engine::GameObject* FindBlockerAbove(const engine::GameObject& object);

  static inline UiTapTracer* _instance = nullptr;
  std::vector<engine::ui::RaycastResult> _hits;
  std::array<engine::Vector3, 4> _corners{};
  std::string _sb;
};
