#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "core/EItemType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/items/EItemSize.h"

class CurrencyContainer;
class ItemCommonVisualData;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The amount part of an item tile, also used alone wherever an amount or a currency bag is written: the
// item's icon of the view's size and its amount text (or its name, for the types that show one).
class ItemAmountView : public engine::Component {
 public:
  // The icon size shown; a record without that size shows its Default icon.
  EItemSize IconSize = EItemSize::TextSymbolSize;
  bool _xPrefix = false;
  // Recomputed by each item show: false for store-priced items.
  bool _iconPrefix = true;
  bool _titlePrefix = false;
  engine::Ref<engine::ui::Image> _iconImage;
  engine::Ref<engine::ui::Text> _amountRange;
  std::set<EItemType> _nameInsteadOfAmount{EItemType::ConcreteDromak, EItemType::RandomDromak, EItemType::Lootbox,
                                           EItemType::Subscription};

  // True for IAP and Subscription.
  static bool IsIAP(EItemType itemType);

  // The record's icon and text; an absent record is logged and changes nothing. A record without the icon
  // hides the icon image.
  void Show(const std::shared_ptr<const ItemCommonVisualData>& item);
  // The plain decimal number; the icon image is left as it is.
  void Show(std::int32_t amount);
  // The rich text of a one-entry bag: its icon tag and amount (dark form, no tint, no short thousands).
  void Show(std::int32_t amount, EItemType itemType);
  // Every non-zero currency of the bag as its icon tag and amount, joined by single spaces.
  void Show(const CurrencyContainer& currencyContainer);
  void Hide();

 private:
  void SetText(const std::string& text);
};
