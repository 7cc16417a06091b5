#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/visuals/EnemyProfileVisualData.h"
#include "engine/math/Color.h"
#include "ui/items/ItemCommonVisualData.h"

struct DromakCardDrawerData;
struct DromakProfileData;
struct FightData;
struct TrophyData;

namespace visual_detail {
template <>
struct DataName<DromakCardDrawerData> {
  static constexpr std::string_view value = "DromakCardDrawerData";
};
template <>
struct DataName<DromakProfileData> {
  static constexpr std::string_view value = "DromakProfileData";
};
template <>
struct DataName<FightData> {
  static constexpr std::string_view value = "FightData";
};
template <>
struct DataName<TrophyData> {
  static constexpr std::string_view value = "TrophyData";
};
}  // namespace visual_detail

// A character card shown as a reward: its draw request (card, portrait, options) and name; of type
// ConcreteDromak.
class DromakVisual : public VisualRecord<DromakVisual, ItemVisual> {
 public:
  static constexpr std::string_view kTypeName = "DromakVisual";

  std::shared_ptr<const DromakCardDrawerData> CardDrawerData;

  explicit DromakVisual(std::shared_ptr<const DromakCardDrawerData> cardDrawerData,
                        std::string localizedName = "")
      : VisualRecord(std::move(localizedName), EItemType::ConcreteDromak),
        CardDrawerData(std::move(cardDrawerData)) {}

  DROMAK_VISUAL_MEMBERS(CardDrawerData)
};

// Shards of one character: the shards as an item (whose name, amount and icons it takes), the character's
// portrait and its rarity colour; of type ConcreteDromakShards, without rarity icon.
class DromakShardsVisual : public VisualRecord<DromakShardsVisual, ItemCommonVisualData> {
 public:
  static constexpr std::string_view kTypeName = "DromakShardsVisual";

  ItemCommonVisualDataRef shards;
  SpriteRef DromakIcon;
  engine::Color RarityColor;

  // Raises ArgumentNull without shards.
  DromakShardsVisual(ItemCommonVisualDataRef shards, SpriteRef dromakIcon, engine::Color rarityColor)
      : VisualRecord(shards, "shards", EItemType::ConcreteDromakShards),
        shards(std::move(shards)),
        DromakIcon(std::move(dromakIcon)),
        RarityColor(rarityColor) {}

  DROMAK_VISUAL_MEMBERS(shards, DromakIcon, RarityColor)
};


// The intro of a fight: the enemy's profile (whose name it takes when built) and both sides' power; of type
// ConcreteDromak.
class FightBeginVisual : public VisualRecord<FightBeginVisual, ItemVisual> {
 public:
  static constexpr std::string_view kTypeName = "FightBeginVisual";

  std::shared_ptr<const DromakProfileData> EnemyLeader;
  std::int32_t PlayerPowerSum = 0;
  std::int32_t EnemyPowerSum = 0;

  // Raises ArgumentNull without an enemy leader.
  FightBeginVisual(std::shared_ptr<const DromakProfileData> enemyLeader, std::int32_t playerPowerSum,
                   std::int32_t enemyPowerSum);

  DROMAK_VISUAL_MEMBERS(EnemyLeader, PlayerPowerSum, EnemyPowerSum)
};

// The intro of a PvP fight, with both portraits.
class PvpFightBeginVisual : public VisualRecord<PvpFightBeginVisual, FightBeginVisual> {
 public:
  static constexpr std::string_view kTypeName = "PvpFightBeginVisual";

  std::shared_ptr<const DromakProfileData> PlayerProfile;
  SpriteRef EnemyPortrait;
  SpriteRef PlayerPortrait;
  bool FlipPlayerPortrait = false;

  PvpFightBeginVisual(std::shared_ptr<const DromakProfileData> enemyLeader,
                      std::shared_ptr<const DromakProfileData> playerProfile, SpriteRef enemyPortrait,
                      SpriteRef playerPortrait, std::int32_t playerPowerSum, std::int32_t enemyPowerSum,
                      bool flipPlayerPortrait)
      : VisualRecord(std::move(enemyLeader), playerPowerSum, enemyPowerSum),
        PlayerProfile(std::move(playerProfile)),
        EnemyPortrait(std::move(enemyPortrait)),
        PlayerPortrait(std::move(playerPortrait)),
        FlipPlayerPortrait(flipPlayerPortrait) {}

  DROMAK_VISUAL_MEMBERS(PlayerProfile, EnemyPortrait, PlayerPortrait, FlipPlayerPortrait)
};

// The end of a fight, named after its result's member name when built ("Victory"), with the rewards won.
class FightEndVisual : public VisualRecord<FightEndVisual, ItemVisual> {
 public:
  static constexpr std::string_view kTypeName = "FightEndVisual";

  std::shared_ptr<const FightData> EndData;
  ItemCommonVisualDataListRef Rewards;

  // Raises ArgumentNull without end data.
  FightEndVisual(std::shared_ptr<const FightData> endData, ItemCommonVisualDataListRef rewards);

  DROMAK_VISUAL_MEMBERS(EndData, Rewards)
};

// The trophy of a won fight: named "Trophy", of type None.
class TrophyVisual : public VisualRecord<TrophyVisual, ItemVisual> {
 public:
  static constexpr std::string_view kTypeName = "TrophyVisual";
  static constexpr const char* FixedName = "Trophy";

  std::shared_ptr<const ::TrophyData> TrophyData;

  explicit TrophyVisual(std::shared_ptr<const ::TrophyData> trophyData)
      : VisualRecord(FixedName, EItemType::None), TrophyData(std::move(trophyData)) {}

  DROMAK_VISUAL_MEMBERS(TrophyData)
};
