/*
 * Writes an item record, a number or a currency bag into one amount label and activates the view.
 * Only the record form touches the icon image, so the other forms keep whatever icon state was
 * there before.
 */
#include "ui/items/ItemAmountView.h"

#include <string>

#include "core/MFormat.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/items/ItemCommonVisualData.h"

bool ItemAmountView::IsIAP(EItemType itemType) {
  return itemType == EItemType::IAP || itemType == EItemType::Subscription;
}

void ItemAmountView::Show(const std::shared_ptr<const ItemCommonVisualData>& item) {
  if (!item) {
    engine::Log::Error("[ItemAmountView] No item to show");
    return;
  }
  const EItemType type = item->ItemType;
  _iconPrefix = !IsIAP(type);
  std::string text;
  // The order of the branches matters: Subscription and ConcreteDromak are also in the default
  // name set, but the earlier branches take them first. For other types outside that set, an
  // amount of "5" becomes "x5" with the prefix on.
  if (IsIAP(type))
    text = item->Amount;  // store prices are shown as they come, never with "x"
  else if (type == EItemType::ConcreteDromak)
    text.clear();
  else if (_nameInsteadOfAmount.contains(type))
    text = _titlePrefix ? item->LocalizedName : std::string();
  else
    text = _xPrefix ? "x" + item->Amount : item->Amount;

  if (_iconImage) {
    SpriteRef icon;
    if (_iconPrefix && item->Icons) {
      auto it = item->Icons->find(IconSize);
      if (it == item->Icons->end()) it = item->Icons->find(EItemSize::Default);
      if (it != item->Icons->end()) icon = it->second;
    }
    // A store-priced item keeps the old sprite on the image, which is then hidden below.
    if (_iconPrefix) _iconImage->SetSprite(icon);
    // A record without the icon hides the image rather than drawing an empty one.
    _iconImage->gameObject().SetActive(_iconPrefix && icon != nullptr);
  }
  SetText(text);
  gameObject().SetActive(true);
}

void ItemAmountView::Show(std::int32_t amount) {
  SetText(std::to_string(amount));
  gameObject().SetActive(true);
}

void ItemAmountView::Show(std::int32_t amount, EItemType itemType) {
  // Wraps the amount in a one-entry bag so that it shares the bag's formatting.
  Show(CurrencyContainer::Currency(::Currency(itemType, amount)));
}

void ItemAmountView::Show(const CurrencyContainer& currencyContainer) {
  SetText(MFormat::CurrencyContainer(currencyContainer, true, false, false));
  gameObject().SetActive(true);
}

void ItemAmountView::Hide() {
  gameObject().SetActive(false);
}

void ItemAmountView::SetText(const std::string& text) {
  if (_amountRange) _amountRange->SetText(text);
}
