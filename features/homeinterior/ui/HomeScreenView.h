#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "features/homeinterior/ui/IFurnitureListRow.h"
#include "ui/UIScreen.h"

class InteriorRoom;
namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

// The furniture list of the current room: one row per item and how many items can be upgraded now.
class HomeScreenView : public UIScreen {
 public:
  engine::Ref<engine::ui::Text> upgradeableCountText;
  engine::Ref<engine::RectTransform> furnitureContainerT;
  // The template of a row.
  std::string furnitureDrawerPrefab = IFurnitureListRow::TemplateName;
  std::vector<engine::Ref<engine::GameObject>> drawers;

  void Draw(InteriorRoom* room);
  void UpdateView(InteriorRoom* room);

 protected:
  void OnShow() override;
  void OnHide() override;
};
