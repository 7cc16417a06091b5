#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/homeinterior/ui/IFurnitureListRow.h"

class MButton_Click;
class Furniture;
namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One piece of the home's furniture as the home screen lists it: its name, short level, stat and green
// modifier percent (with the next level's after an arrow), its picture, a button that buys or upgrades it
// for the step's roubles, shown with the step's price, and a tap elsewhere on the row that opens its
// furniture window. The locked group marks a next step whose condition does not hold yet.
class FurnitureDrawer : public engine::Component, public IFurnitureListRow {
 public:
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Text> statText;
  engine::Ref<engine::ui::Text> valueText;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<MButton_Click> button;
  // Buys or upgrades the piece; its two labels are the step's name and price.
  engine::Ref<MButton_Click> buyButton;
  engine::Ref<engine::GameObject> lockedGroup;
  // Appended to the stat text of furniture that raises goods prices.
  std::string statGoodsStyle;

  // Starts drawing and returns at once; the picture arrives on its own.
  void Draw(engine::Ref<Furniture> furniture) override;
  // Registers the home list's row template (IFurnitureListRow::TemplateName) built around this drawer.
  static void RegisterTemplate();

 private:
  static engine::Task<> DrawAsync(engine::Ref<FurnitureDrawer> self, engine::Ref<Furniture> furniture);
};
