#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
namespace ui {
class Text;
}
}  // namespace engine

// A passive holder of two labels and a content area; screens reach its pieces directly.
class MContainer : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> primaryText;
  engine::Ref<engine::ui::Text> secondaryText;
  engine::Ref<engine::RectTransform> containerT;
};
