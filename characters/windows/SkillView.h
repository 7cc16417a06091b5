#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct SkillViewData;

// An ability row: icon, name and description; a locked ability is masked and shows its unlock level.
class SkillView : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::Text> _nameText;
  engine::Ref<engine::ui::Text> _descriptionText;
  engine::Ref<engine::GameObject> _colorMask;
  engine::Ref<engine::GameObject> _unavailableRoot;
  engine::Ref<engine::ui::Text> _unavailableText;

  void Draw(const SkillViewData& data);
};
