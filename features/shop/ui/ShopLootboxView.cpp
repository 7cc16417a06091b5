/*
 * Opens and closes the lootbox window and passes the record and price to the panel component on
 * its panel object. The panel is looked up on each call, and absent parts are skipped. Whether the
 * window is open is read from its object, not from a separate flag.
 */
#include "features/shop/ui/ShopLootboxView.h"

#include "economy/presentation/ILootboxInfoPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/items/ItemCommonVisualData.h"

ILootboxInfoPanel* ShopLootboxView::LootboxInfoView() const {
  return _lootboxInfoView ? _lootboxInfoView->GetComponent<ILootboxInfoPanel>() : nullptr;
}

void ShopLootboxView::Show(const std::shared_ptr<const ItemVisual>& boxWithDetails,
                           const std::shared_ptr<const ItemCommonVisualData>& priceItem, bool isEnoughCurrency) {
  if (_window) _window->SetActive(true);
  if (_notEnoughCurrencyText) _notEnoughCurrencyText->gameObject().SetActive(!isEnoughCurrency);
  if (ILootboxInfoPanel* panel = LootboxInfoView()) panel->ShowLootbox(boxWithDetails, priceItem);
}

void ShopLootboxView::Hide() {
  if (ILootboxInfoPanel* panel = LootboxInfoView()) panel->HidePanel();
  if (_window) _window->SetActive(false);
}

bool ShopLootboxView::IsShown() const { return _window && _window->activeSelf(); }
