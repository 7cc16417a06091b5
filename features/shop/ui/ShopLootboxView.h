#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/tutorial/TutorialFocusTarget.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine
class ILootboxInfoPanel;
class ItemCommonVisualData;
class ItemVisual;
class ObservedButton;

// The shop's lootbox window: the lootbox panel with its contents, drop chances, price and buy button,
// a not-enough notice and the dim around the panel, which closes the window.
class ShopLootboxView : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _window;
  // The object of the lootbox panel.
  engine::Ref<engine::GameObject> _lootboxInfoView;
  engine::Ref<engine::ui::Text> _notEnoughCurrencyText;
  engine::Ref<ObservedButton> _closeButton;
  TutorialFocusTarget _placeHolderView;

  // None when the window was built without its panel.
  ILootboxInfoPanel* LootboxInfoView() const;
  ObservedButton* CloseButtonBG() const { return _closeButton.get(); }
  const TutorialFocusTarget& PlaceHolderView() const { return _placeHolderView; }

  // Opens the window with the lootbox record and its price; the notice shows when the player cannot pay.
  void Show(const std::shared_ptr<const ItemVisual>& boxWithDetails,
            const std::shared_ptr<const ItemCommonVisualData>& priceItem, bool isEnoughCurrency);
  void Hide();
  bool IsShown() const;
};
