#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/ETileState.h"
#include "board/ETileType.h"
#include "engine/Enum.h"
#include "engine/serialization/Record.h"
#include "core/playevents/EMinigameType.h"
#include "fight/MobData.h"
#include "core/playevents/EStatType.h"

// The saved state of one board tile, kept per district by tile number. Each tile type has its kind of
// record; maps of records keep the kind through "$type", so a kind reads back as the kind that wrote it,
// and a "$type" that names no kind fails the read of its file instead of being read as another.
struct TileData {
  virtual ~TileData() = default;

  // The tile's position on the ring, 0 for the first tile.
  std::int32_t TileNumber = 0;
  // Its first letter gives the tile type.
  std::string TileID;
  ETileState TileState = ETileState::Neutral;
  // Set after a lost kiosk fight until the hero passes the tile again.
  bool LockedForThisVisit = false;
  // The tile's upgrade step per stat.
  std::map<EStatType, std::int32_t> UpgradableStatValues;

  using DromakRecordType = TileData;
  template <class Self>
  static void DromakDescribe(engine::serialization::RecordBuilder<Self>& b) {
    b.Add("TileNumber", &TileData::TileNumber);
    b.Add("TileID", &TileData::TileID);
    // A kind that declares a TileState of its own (the chance tile's) saves that one under the key; its
    // ownership state is then not saved and reads Neutral.
    if constexpr (std::is_same_v<decltype(&Self::TileState), ETileState TileData::*>) {
      b.Add("TileState", &TileData::TileState);
    }
    b.Add("LockedForThisVisit", &TileData::LockedForThisVisit);
    b.Add("UpgradableStatValues", &TileData::UpgradableStatValues);
  }
};

// The home tile (XATA).
struct HomeTileData : TileData {
  std::int32_t UpgradeLevel = 1;
  DROMAK_DERIVED_RECORD(HomeTileData, TileData, UpgradeLevel)
};

// A kiosk (Trade): its goods stock and the enemy gang standing on it, none at first.
struct KioskTileData : TileData {
  std::int32_t GoodsCount = 0;
  std::optional<::MobData> MobData;
  DROMAK_DERIVED_RECORD(KioskTileData, TileData, GoodsCount, MobData)
};

struct BusinessTileData : TileData {
  std::int32_t Level = 1;
  DROMAK_DERIVED_RECORD(BusinessTileData, TileData, Level)
};

// Whether a chance tile offers its chance or has turned into a mini-game.
DROMAK_ENUM(EChanceTileState, int, Chance = 0, Minigame = 1)

struct ChanceTileData : TileData {
  bool HasStoppedBy = false;
  EMinigameType MinigameType = EMinigameType::Lottery;
  // Hides the ownership state: a chance tile is always Neutral.
  EChanceTileState TileState = EChanceTileState::Chance;
  DROMAK_DERIVED_RECORD(ChanceTileData, TileData, HasStoppedBy, MinigameType, TileState)
};

struct JailTileData : TileData {
  bool HasEscaped = false;
  std::int32_t DiceRolls = 0;
  DROMAK_DERIVED_RECORD(JailTileData, TileData, HasEscaped, DiceRolls)
};

struct FightTileData : TileData {
  bool HasFought = false;
  DROMAK_DERIVED_RECORD(FightTileData, TileData, HasFought)
};

struct GrannyTileData : TileData {
  bool HasRolled = false;
  DROMAK_DERIVED_RECORD(GrannyTileData, TileData, HasRolled)
};

namespace TileDatas {

// A fresh record of the kind that belongs to the tile type: the plain kind for Empty, Store and Hospital.
std::shared_ptr<TileData> CreateOfType(ETileType type);
// A fresh record of the kind of the id's tile type, with the number and the id filled in.
std::shared_ptr<TileData> Create(std::int32_t tileNumber, std::string_view tileID);
// A fresh record of the id's kind in place of `found`, a record of another kind: it carries the found
// record's ownership state, visit lock and upgrade steps, so the player keeps them, and logs both kinds.
std::shared_ptr<TileData> Replace(const TileData& found, std::int32_t tileNumber, std::string_view tileID);
// The registered short name of the record's kind ("KioskTileData").
std::string KindName(const TileData& record);

}  // namespace TileDatas

DROMAK_TYPE(TileData, "TileData")
DROMAK_TYPE(HomeTileData, "MapTile_Home+HomeTileData")
DROMAK_TYPE(KioskTileData, "MapTile_Kiosk+KioskTileData")
DROMAK_TYPE(BusinessTileData, "MapTile_Business+BusinessTileData")
DROMAK_TYPE(ChanceTileData, "MapTile_Chance+ChanceTileData")
DROMAK_TYPE(JailTileData, "MapTile_Jail+JailTileData")
DROMAK_TYPE(FightTileData, "MapTile_Fight+FightTileData")
DROMAK_TYPE(GrannyTileData, "MapTile_Granny+GrannyTileData")
