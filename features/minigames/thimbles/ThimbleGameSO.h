#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "core/EItemType.h"
#include "engine/json/JsonFwd.h"
#include "features/minigames/thimbles/ThimblesEnums.h"

namespace engine {
class Sprite;
}

namespace Thimbles_MiniGame {

// The sprites of one stake currency or one prize item type.
struct RewardIconInfo {
  Enums::EBidType Type = Enums::EBidType::None;
  EItemType ItemType = EItemType::None;
  // Balance counters and size buttons.
  AssetReference Icon;
  // The carousel card.
  AssetReference BigIcon;
  // The stake on the table; the free game's prizes.
  AssetReference BetIcon;
  // The payout on the table.
  AssetReference RewardIcon;
};

// Whether the payout of a stake currency falls out of the cup sideways.
struct RewardSideFallingInfo {
  Enums::EBidType BidType = Enums::EBidType::None;
  bool IsSideFalling = false;
};

struct SpriteEntry {
  std::string Id;
  std::shared_ptr<engine::Sprite> Sprite;
};

// The thimbles settings: the icon rows by currency and item type, and the side-fall rows the bid scene
// takes when its template sets none.
class ThimbleGameSO {
 public:
  std::vector<RewardIconInfo> rewardIconTypes;
  std::vector<RewardSideFallingInfo> rewardSideFallingInfos;

  const std::vector<RewardIconInfo>& All() const { return rewardIconTypes; }
  // The first row of that currency; none (and one error line per currency) without one.
  const RewardIconInfo* GetRewardIconInfoByType(Enums::EBidType idType) const;
  // The first row whose item type has the same name; none (and one error line per type) without one.
  const RewardIconInfo* GetRewardIconInfoByCurrencyType(EItemType item) const;

  // Rows from {"rewardIconTypes": [...], "rewardSideFallingInfos": [...]}; a row that does not read is
  // logged and left out.
  static std::shared_ptr<ThimbleGameSO> FromJson(const engine::Json& content);
  // The settings file; empty settings (logged) when it cannot be read.
  static std::shared_ptr<ThimbleGameSO> Load(const std::string& path);

 private:
  mutable std::set<Enums::EBidType> _missingTypes;
  mutable std::set<EItemType> _missingItems;
};

}  // namespace Thimbles_MiniGame
