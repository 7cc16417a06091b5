#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/EItemType.h"
#include "core/ERarity.h"
#include "economy/visuals/ItemVisualSized.h"
#include "economy/visuals/LootboxVisual.h"

// One rarity icon of an item type.
struct RarityIconData {
  ERarity Rarity = ERarity::Common;
  SpriteRef Icon;
};

// The rarity icons of one item type.
struct RarityIconDataItem {
  EItemType ItemType = EItemType::None;
  std::vector<RarityIconData> RarityIcons;
};

// The rarity badges of items by type and rarity. Searched in list order: the first entry of a type and,
// within it, the first icon of a rarity win.
class RarityIconBundle {
 public:
  explicit RarityIconBundle(std::vector<RarityIconDataItem> rarityIcons) : _rarityIcons(std::move(rarityIcons)) {}

  // None, silently, for a type or a rarity the set lacks.
  SpriteRef GetRarityIcon(EItemType itemType, ERarity rarity) const;

 private:
  std::vector<RarityIconDataItem> _rarityIcons;
};

// The looks of the lootboxes, one entry per icon id.
class LootboxIconBundle {
 public:
  explicit LootboxIconBundle(std::vector<std::shared_ptr<const LootboxVisualSizedData>> lootboxVisuals)
      : _lootboxVisuals(std::move(lootboxVisuals)) {}

  // The first entry whose id equals `id` exactly; none, with an error line, when there is none.
  std::shared_ptr<const LootboxVisualSizedData> GetLootboxIcons(const std::string& id) const;

 private:
  std::vector<std::shared_ptr<const LootboxVisualSizedData>> _lootboxVisuals;
};

// The icons of one offer, under the key an offer container names in IconId.
class OfferIconSprites {
 public:
  OfferIconSprites(std::shared_ptr<ItemVisualSizedList> visual, std::string key)
      : _visual(std::move(visual)), _key(std::move(key)) {}

  const std::shared_ptr<ItemVisualSizedList>& Visual() const { return _visual; }
  const std::string& Key() const { return _key; }

 private:
  std::shared_ptr<ItemVisualSizedList> _visual;
  std::string _key;
};

// The offers' icons by key.
class OfferIconBundle {
 public:
  explicit OfferIconBundle(std::vector<OfferIconSprites> offerIconSprites)
      : _offerIconSprites(std::move(offerIconSprites)) {}

  // The icons by size of the first entry of the key; none, with an error line, for a missing key or an
  // entry without icons.
  IconMapRef GetOfferIcon(const std::string& key) const;

 private:
  std::vector<OfferIconSprites> _offerIconSprites;
};
