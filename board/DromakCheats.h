#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

struct DromakCard;
struct MobData;
struct RewardContainer;

// Developer commands of the characters: grant cards and shards, print and set a card's progression, claim
// the shop's character cases, and put chosen characters into a board fight tile's gang slot by slot. They
// act through the roster, shard and reward services, so every change is saved and announced as in play.
// They grant cards and rewrite the roster, so only a Dev or Stage build registers them.
class DromakCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  DromakCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  static void Cmd_GenDromaks(std::int32_t n, const std::string& rarity);
  static void Cmd_GenAllDromaks();
  static void Cmd_GenAllDromaksSilent();
  static void Cmd_AddExpAll(std::int32_t level);
  static std::string Cmd_AddDromakShards(std::int32_t dromakId, std::int32_t amount);
  static std::string Cmd_AddUniversalShards(const std::string& rarity, std::int32_t amount);
  static void Cmd_ClaimDromakShardsReward(std::int32_t dromakId, std::int32_t amount);
  static void Cmd_ClaimRandomDromakShardsReward(const std::string& rarity, std::int32_t amount);
  static std::string Cmd_ClaimUniversalShardsReward(const std::string& rarity, std::int32_t amount);
  static std::string Cmd_LogDromakShardsInfo(std::int32_t dromakId);
  // An id the roster does not hold fails the command.
  static std::string Cmd_SetDromakLevel(std::int32_t dromakId, std::int32_t level);
  static std::string Cmd_SummonDromak(std::int32_t dromakId);
  static std::string Cmd_UpgradeDromakRank(std::int32_t dromakId);
  static std::string Cmd_ExchangeUniversalShards(std::int32_t dromakId, std::int32_t amount);
  static std::string Cmd_SetDromakRank(std::int32_t dromakId, std::int32_t rank, std::int32_t rankSegment);
  static std::string Cmd_ShopGetLootboxIdsBySection(const std::string& section);
  static std::string Cmd_ShopAddLootbox(std::int32_t index, std::int32_t amount);
  static std::string Cmd_SpawnDromak(std::int32_t tileNumber, std::int32_t slotIndex, std::int32_t dromakId);

  // Puts the tile's overrides into the gang just generated for it, in ascending slot order: a slot inside
  // the gang is replaced, the slot right after its last card appends while the gang stays at five at most,
  // any other slot is ignored. The new cards' power is the replaced card's, else the gang's mean (100 for
  // an empty gang), split into level, rank and segment as enemy cards are.
  static void ApplySpawnOverrides(MobData* mobData, std::int32_t tileNumber);
  // Forgets every override (the overrides otherwise last until the app ends).
  static void ClearSpawnOverridesForTests();

  // ", уровень=…, потолок ранга=…, потолок=…, сила=…, сила стата=…, eDPS=…, HP=…".
  static std::string DescribeLevelAndStats(const DromakCard& card);
  // A one-line trace of the card at the given rank, segment and shards.
  static std::string DromakInfoTrace(const DromakCard& card, std::int32_t rank, std::int32_t segment,
                                     std::int32_t shards);

 private:
  static void ClaimShardsReward(const std::shared_ptr<RewardContainer>& reward, const std::string& objectName);
  static void GenAll(bool silent);
  // The reward ids of the shop's products in the section; empty (with the error logged) when there are none.
  static std::vector<std::string> GetShopItemsBySection(const std::string& section);

  // Board tile number -> slot index -> character id.
  static std::map<std::int32_t, std::map<std::int32_t, std::int32_t>>& SpawnOverrides();
};
