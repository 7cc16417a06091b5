#pragma once

#include <memory>
#include <optional>

#include "characters/DromakCard.h"
#include "characters/shards/ShardsRecords.h"

namespace engine {
class Sprite;
}

// The draw request of one character card view: the card, its portrait and the drawing options. A plain data
// object compared by identity.
struct DromakCardDrawerData {
  ::DromakCard DromakCard;
  std::shared_ptr<engine::Sprite> DromakSprite;
  bool coloredAbilities = true;
  bool hintsEnabled = false;
  // The shards strip's data; absent outside shards mode.
  std::optional<DromakRankProgress> RankProgress;
  bool showUpgradeable = false;
};
