/*
 * Maps a rarity to its shard item type with a stateless switch; an unlisted value falls through to
 * the default.
 */
#include "characters/DromakRarity.h"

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
