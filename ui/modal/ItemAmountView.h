#pragma once

#include <memory>

#include "economy/visuals/EItemSize.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ItemCommonVisualData;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// An amount row: an item's icon of the row's size and its amount.
class ItemAmountView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> amountText;
  engine::Ref<engine::ui::Image> icon;
  // The icon size the row shows; a visual without that size shows its default icon.
  EItemSize iconSize = EItemSize::Default;

  // Fills the row from the visual (none leaves it as it was) and shows it.
  void Show(const std::shared_ptr<const ItemCommonVisualData>& visual);
  void Hide();
};
