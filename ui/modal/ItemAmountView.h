#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ItemCommonVisualData;
namespace engine::ui {
class Text;
}

// An amount row: an item's icon and amount. Least form until the item visuals land: it shows and hides
// its object, and a visual, which nothing makes yet, draws nothing more.
class ItemAmountView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> amountText;

  void Show(const std::shared_ptr<const ItemCommonVisualData>& visual);
  void Hide();
};
