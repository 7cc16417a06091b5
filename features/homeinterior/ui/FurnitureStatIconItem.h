#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

// A goods icon of the furniture window with the bonus percent beside it.
class FurnitureStatIconItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> iconText;
  engine::Ref<engine::ui::Text> valueText;

  void Init(const std::string& icon, float value);
};
