/*
 * Answers icon lookups by scanning the lists given at construction, comparing keys exactly and
 * returning at the first match.
 */
#include "economy/visuals/VisualSetBundles.h"

#include "engine/Log.h"

SpriteRef RarityIconBundle::GetRarityIcon(EItemType itemType, ERarity rarity) const {
  for (const RarityIconDataItem& item : _rarityIcons) {
    if (item.ItemType != itemType) continue;
    for (const RarityIconData& entry : item.RarityIcons)
      if (entry.Rarity == rarity) return entry.Icon;
    // The first entry of the type decides: a later entry of that type is not searched for the
    // rarity.
    return nullptr;
  }
  return nullptr;
}

std::shared_ptr<const LootboxVisualSizedData> LootboxIconBundle::GetLootboxIcons(const std::string& id) const {
  for (const auto& entry : _lootboxVisuals)
    if (entry && entry->Id() == id) return entry;
  engine::Log::Error("No lootbox visuals with id " + id);
  return nullptr;
}

IconMapRef OfferIconBundle::GetOfferIcon(const std::string& key) const {
  for (const OfferIconSprites& entry : _offerIconSprites) {
    if (entry.Key() != key) continue;
    // An entry without icons also hides later ones with the same key.
    if (!entry.Visual()) break;
    return entry.Visual()->VisualDictionary();
  }
  engine::Log::Error("OfferIconBundle: Icon not found for key " + key);
  return nullptr;
}
