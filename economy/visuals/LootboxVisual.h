#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/visuals/ItemVisualSized.h"
#include "ui/items/ItemCommonVisualData.h"

// The look of one kind of lootbox, authored in the lootbox icon bundle: the closed and opened box and the
// box's icons by size.
class LootboxVisualSizedData {
 public:
  LootboxVisualSizedData() = default;
  // An absent `visual` list becomes a new empty one.
  LootboxVisualSizedData(std::string id, SpriteRef closed, SpriteRef opened,
                         std::shared_ptr<std::vector<ItemVisualSized>> visual = nullptr)
      : _id(std::move(id)),
        _closed(std::move(closed)),
        _opened(std::move(opened)),
        _visual(visual ? std::move(visual) : std::make_shared<std::vector<ItemVisualSized>>()) {}

  const std::string& Id() const { return _id; }
  const SpriteRef& Closed() const { return _closed; }
  // May be absent.
  const SpriteRef& Opened() const { return _opened; }
  const std::shared_ptr<std::vector<ItemVisualSized>>& Visual() const { return _visual; }
  // Built on the first read and kept, as ItemVisualSizedList's map.
  IconMapRef VisualDictionary() const { return BuildSizedIconMap(_visual.get(), _visualDictionary); }

 private:
  std::string _id;
  SpriteRef _closed;
  SpriteRef _opened;
  std::shared_ptr<std::vector<ItemVisualSized>> _visual;
  mutable IconMapRef _visualDictionary;
};

namespace visual_detail {
template <>
struct DataName<LootboxVisualSizedData> {
  static constexpr std::string_view value = "LootboxVisualSizedData";
};
}  // namespace visual_detail

using ChanceList = std::vector<std::int32_t>;

// A lootbox with its possible contents and their drop chances. Its name, amount and icons are the box's,
// its type is always Lootbox and it has no rarity icon.
class LootboxVisual : public VisualRecord<LootboxVisual, ItemCommonVisualData> {
 public:
  static constexpr std::string_view kTypeName = "LootboxVisual";

  ItemCommonVisualDataRef box;
  ItemCommonVisualDataListRef items;
  // Whole percent per content entry, in the order of `items`.
  std::shared_ptr<const ChanceList> chances;
  std::shared_ptr<const LootboxVisualSizedData> VisualSizedData;
  std::string DescriptionLocalizationKey;
  bool HasDropChances = false;

  // Raises ArgumentNull without a box.
  LootboxVisual(ItemCommonVisualDataRef box, ItemCommonVisualDataListRef items,
                std::shared_ptr<const ChanceList> chances,
                std::shared_ptr<const LootboxVisualSizedData> visualSizedData,
                std::string descriptionLocalizationKey, bool hasDropChances);

  DROMAK_VISUAL_MEMBERS(box, items, chances, VisualSizedData, DescriptionLocalizationKey, HasDropChances)
};

// An offer with its price and its lootbox. Its name, amount and icons are the offer's, its type is always
// SpecialOffer and it has no rarity icon.
class OfferVisual : public VisualRecord<OfferVisual, ItemCommonVisualData> {
 public:
  static constexpr std::string_view kTypeName = "OfferVisual";

  ItemCommonVisualDataRef offer;
  ItemCommonVisualDataRef price;
  std::shared_ptr<const LootboxVisual> lootbox;
  std::int32_t DaysToFinnishCountDown = 0;

  // Raises ArgumentNull without an offer; the lootbox may be absent.
  OfferVisual(ItemCommonVisualDataRef offer, ItemCommonVisualDataRef price,
              std::shared_ptr<const LootboxVisual> lootbox, std::int32_t daysToFinnishCountDown);

  DROMAK_VISUAL_MEMBERS(offer, price, lootbox, DaysToFinnishCountDown)
};
