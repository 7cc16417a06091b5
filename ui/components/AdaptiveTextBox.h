#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
namespace ui {
class Text;
}
}  // namespace engine

// Sizes a text label to its text's preferred size within limits (wrapping at the widest width) and its
// background box to that plus a padding; it measures every frame and resizes only when the text's size moved.
class AdaptiveTextBox : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _background;
  engine::Ref<engine::ui::Text> _text;
  float _maxWidth = 500;
  float _minWidth = 100;
  float _minHeight = 40;
  engine::Vector2 _padding{20, 20};
  engine::Vector2 _lastPreferred;

 protected:
  void Update() override;

 private:
  bool measured_ = false;
  std::string measuredText_;
  float measuredSize_ = 0;
};
