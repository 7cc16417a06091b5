#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One numbered level point of the PvP pass rail, in the reached or the not reached colours.
class PvpPassRailPointView : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _circle;
  engine::Ref<engine::ui::Text> _number;
  engine::Color _reachedColor{1, 0.82f, 0.25f, 1};
  engine::Color _notReachedColor{0.25f, 0.27f, 0.36f, 1};
  engine::Color _reachedTextColor{0.15f, 0.1f, 0.05f, 1};
  engine::Color _notReachedTextColor{0.75f, 0.75f, 0.78f, 1};

  void Draw(std::int32_t level, bool reached);
  bool IsReached() const { return _reached; }

 private:
  bool _reached = false;
};
