#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/DromakProfileData.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The profile card of one fight side: portrait, name, level and strength. The portrait and the level are
// optional parts of its template.
class ProfileDrawer : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> profileImage;
  engine::Ref<engine::ui::Text> powerText;
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Text> nameText;

  // The strength line is the eDPS and a line break; in tester builds it reads "eDPS: " and the value, then
  // a line with the power icon and the power.
  void Draw(const DromakProfileData& data);
};
