#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/items/ItemVisual.h"

// The visual of one ordinary item (a currency, goods, a character, a lootbox as a box): its name, the
// amount already formatted, its icon per size and an optional rarity badge.
class ItemCommonVisualData : public VisualRecord<ItemCommonVisualData, ItemVisual> {
 public:
  static constexpr std::string_view kTypeName = "ItemCommonVisualData";

  std::string Amount;
  IconMapRef Icons;
  SpriteRef RarityIcon;

  ItemCommonVisualData(std::string localizedName, std::string amount, IconMapRef icons, EItemType itemType,
                       SpriteRef rarityIcon = nullptr)
      : VisualRecord(std::move(localizedName), itemType),
        Amount(std::move(amount)),
        Icons(std::move(icons)),
        RarityIcon(std::move(rarityIcon)) {}

  DROMAK_VISUAL_MEMBERS(Amount, Icons, RarityIcon)

 protected:
  // The base part of a record built around a nested item: its name, amount and icons (the same objects),
  // the record's own fixed type and no rarity icon. A missing nested item is refused by name.
  ItemCommonVisualData(const std::shared_ptr<const ItemCommonVisualData>& nested, const char* paramName,
                       EItemType itemType);
};

using ItemCommonVisualDataRef = std::shared_ptr<const ItemCommonVisualData>;
using ItemCommonVisualDataList = std::vector<ItemCommonVisualDataRef>;
using ItemCommonVisualDataListRef = std::shared_ptr<const ItemCommonVisualDataList>;

// The visuals of several rewards shown together; named "Rewards", of type None.
class ItemCommonVisualList : public VisualRecord<ItemCommonVisualList, ItemVisual> {
 public:
  static constexpr std::string_view kTypeName = "ItemCommonVisualList";
  static constexpr const char* FixedName = "Rewards";

  ItemCommonVisualDataListRef Items;

  explicit ItemCommonVisualList(ItemCommonVisualDataListRef items)
      : VisualRecord(FixedName, EItemType::None), Items(std::move(items)) {}

  DROMAK_VISUAL_MEMBERS(Items)
};

// The visual of nothing: an empty name and type None.
class Empty : public VisualRecord<Empty, ItemVisual> {
 public:
  static constexpr std::string_view kTypeName = "Empty";

  Empty() : VisualRecord(std::string(), EItemType::None) {}

  DROMAK_VISUAL_NO_MEMBERS()
};
