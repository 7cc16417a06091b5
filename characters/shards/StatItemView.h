#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct StatItemViewData;

// A stat row: icon, name and value, and the value after the next step when it differs.
class StatItemView : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Text> _nameText;
  engine::Ref<engine::ui::Text> _valueText;
  // Shown only with a next value, which it shows.
  engine::Ref<engine::ui::Text> _growthText;

  void Draw(const StatItemViewData& data);
};
