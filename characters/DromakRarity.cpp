#include "characters/DromakRarity.h"

#include "characters/DromakCard.h"
#include "core/VezaDB.h"
#include "engine/Enum.h"

EItemType UniversalShardTypes::GetUniversalShardType(ERarity rarity) {
  switch (rarity) {
    case ERarity::Common:
      return EItemType::CommonShards;
    case ERarity::Rare:
      return EItemType::RareShards;
    case ERarity::Epic:
      return EItemType::EpicShards;
    case ERarity::Legendary:
      return EItemType::LegendaryShards;
    default:
      return EItemType::None;
  }
}

engine::Color GetRarityColor(const DromakCard& card) {
  return VezaDB::Color(engine::Enum::ToLowerString(card.Rarity));
}
