#pragma once

#include <cstdint>

#include "engine/Enum.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
namespace ui {
class Image;
}
}  // namespace engine

// A bar that fills through its image's fill amount or by moving the anchors of its fill rectangle.
class MProgressbar : public engine::Component {
 public:
  enum class Direction : std::int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  engine::Ref<engine::RectTransform> rootT;
  bool _fillClassic = false;
  engine::Ref<engine::RectTransform> fillT;
  engine::Ref<engine::ui::Image> fillImage;
  Direction direction = Direction::LeftToRight;

  // 0 horizontal, 1 vertical.
  int intAxis() const { return static_cast<int>(direction) / 2; }
  // 0 grows from the low side, 1 from the high side.
  int intDir() const { return static_cast<int>(direction) % 2; }

  // Shows the fill at `v` clamped to 0..1.
  void SetValue(float v);
  void SetFillColor(engine::Color color);
  void Enable(bool enable);
};
