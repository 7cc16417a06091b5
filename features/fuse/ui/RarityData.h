#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// The confirmation popup's look of one target rarity: its background and the key of its name.
struct RarityData {
  std::shared_ptr<engine::Sprite> BackgroundSprite;
  std::string LocalizationKey;
};
