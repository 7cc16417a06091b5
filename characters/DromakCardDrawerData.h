#pragma once

#include <memory>
#include <optional>

#include "characters/DromakCard.h"

namespace engine {
class Sprite;
}

// The draw request of one character card view: the card, its portrait and the drawing options. A plain data
// object compared by identity. Least form until DromakCardsViewController exists. The rank progress is a
// fraction.
struct DromakCardDrawerData {
  ::DromakCard DromakCard;
  std::shared_ptr<engine::Sprite> DromakSprite;
  bool coloredAbilities = true;
  bool hintsEnabled = false;
  std::optional<float> RankProgress;
  bool showUpgradeable = false;
};
