#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class RectTransform;
namespace tween {
class Tween;
}
}  // namespace engine

// What the modal popup's sliding panels share.
namespace subview_parts {

// Puts the panel at (rest.x, -offset) and moves its anchored y to rest.y with a small overshoot, on unscaled
// time; completes when it is in place. Nothing to do without a panel.
engine::Task<> SlideIn(engine::Ref<engine::RectTransform> panel, engine::Vector2 rest, float offset,
                       float duration);
// Moves the panel's anchored y to -offset, easing in; completes when it is off screen.
engine::Task<> SlideOut(engine::Ref<engine::RectTransform> panel, float offset, float duration);
// The format with every "{0}" replaced by the number.
std::string FormatWithNumber(const std::string& format, int number);

}  // namespace subview_parts

// Decorative icons that turn about their Z axis while a panel is shown: endless linear turns relative to
// where each icon stands, on unscaled time, so a paused game still spins them.
class IconSpins {
 public:
  IconSpins() = default;
  IconSpins(const IconSpins&) = delete;
  IconSpins& operator=(const IconSpins&) = delete;
  ~IconSpins();

  // Stops the spins running, then starts one per assigned icon.
  void Start(const std::vector<engine::Ref<engine::RectTransform>>& icons, float duration,
             float angleDegrees);
  // Stops and drops every spin; with `resetRotation`, every icon still there stands upright again.
  void Stop(bool resetRotation);
  std::size_t RunningCount() const;

 private:
  std::vector<engine::Ref<engine::RectTransform>> icons_;
  std::vector<std::shared_ptr<engine::tween::Tween>> spins_;
};
