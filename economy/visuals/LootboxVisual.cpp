/*
 * Builds the two composite records, a lootbox with its contents and an offer with its price and
 * lootbox, and reads a lootbox's contents through a pointer that may be null.
 */
#include "economy/visuals/LootboxVisual.h"

#include "economy/visuals/ILootboxVisualProvider.h"

// The base is initialized before the members, so it gets a copy of `box` and the member then takes
// the parameter by move. Moving it into the base call could leave the member empty.
LootboxVisual::LootboxVisual(ItemCommonVisualDataRef box, ItemCommonVisualDataListRef items,
                             std::shared_ptr<const ChanceList> chances,
                             std::shared_ptr<const LootboxVisualSizedData> visualSizedData,
                             std::string descriptionLocalizationKey, bool hasDropChances)
    : VisualRecord(box, "box", EItemType::Lootbox),
      box(std::move(box)),
      items(std::move(items)),
      chances(std::move(chances)),
      VisualSizedData(std::move(visualSizedData)),
      DescriptionLocalizationKey(std::move(descriptionLocalizationKey)),
      HasDropChances(hasDropChances) {}

OfferVisual::OfferVisual(ItemCommonVisualDataRef offer, ItemCommonVisualDataRef price,
                         std::shared_ptr<const LootboxVisual> lootbox, std::int32_t daysToFinnishCountDown)
    : VisualRecord(offer, "offer", EItemType::SpecialOffer),
      offer(std::move(offer)),
      price(std::move(price)),
      lootbox(std::move(lootbox)),
      DaysToFinnishCountDown(daysToFinnishCountDown) {}

// Without a lootbox the answer is a null list, not an empty one, so callers must test it before
// iterating.
std::shared_ptr<const std::vector<std::shared_ptr<const ItemCommonVisualData>>> LootboxItems(
    const std::shared_ptr<const LootboxVisual>& lootbox) {
  return lootbox ? lootbox->items : nullptr;
}
