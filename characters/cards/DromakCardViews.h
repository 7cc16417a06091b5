#pragma once

// The card, rank-up, result and exchange view templates of the characters, by their content keys.
namespace DromakCardViews {

inline constexpr const char* CardTemplate = "DromakCard";
inline constexpr const char* ShardsCardTemplate = "DromakCard_Shards";
inline constexpr const char* DetailedCardTemplate = "DromakCardDetailed";
inline constexpr const char* RankUpTemplate = "DromakRankUpPanel";
inline constexpr const char* RankUpResultTemplate = "DromakRankUpResult";
inline constexpr const char* ExchangeTemplate = "DromakShardsExchangePanel";
// The shard tile of a rarity: "ShardMozaic_" followed by the rarity's name.
inline constexpr const char* ShardTilePrefix = "ShardMozaic_";

// Registers every template above; registering again replaces them.
void Register();

}  // namespace DromakCardViews
