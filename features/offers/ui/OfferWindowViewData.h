#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ERarity.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "ui/items/ItemCommonVisualData.h"

class LootboxVisual;
namespace engine {
class GameObject;
}

// What one offer window draws, built anew for every show.
struct OfferWindowViewData {
  std::string OfferId;
  std::string Title;
  std::string Description;
  // The store's localized price text; empty while the store is not ready.
  std::string PriceText;
  // The price before the sale, written like PriceText; empty without one.
  std::string OldPriceText;
  std::string SaleHeader;
  std::string SaleText;
  bool ShowDescription = false;
  bool ShowOldPrice = false;
  bool ShowSale = false;
  bool ShowAvailablePurchases = false;
  int AvailablePurchases = 0;
  std::optional<ERarity> CharacterRarity;
  // The offer's reward container; its items are the reward tiles.
  std::shared_ptr<const LootboxVisual> Lootbox;
  // The tiles used when Lootbox has none.
  ItemCommonVisualDataListRef Rewards;
};

// A reward layout for a range of reward counts.
struct RewardsLayoutVariant {
  int MinRewards = 1;
  int MaxRewards = 1;
  // One large first reward and the others in a grid beside it.
  bool UsePlusLayout = false;
  // Grid columns; below 1 the count decides.
  int ColumnsOverride = 0;

  bool Supports(int count) const { return MinRewards <= count && count <= MaxRewards; }
};

// How one window template serves one template id.
struct OfferViewConfig {
  std::string PrefabId;
  bool IsCharacterOfferLayout = false;
  std::vector<engine::Ref<engine::GameObject>> EnableObjects;
  std::vector<engine::Ref<engine::GameObject>> DisableObjects;
  // Tried in list order.
  std::vector<RewardsLayoutVariant> RewardLayoutVariants;
};

// The colours of a character card per rarity.
struct OfferCharacterRarityBackgroundConfig {
  ERarity Rarity = ERarity::Common;
  engine::Color PrimaryColor{1, 1, 1, 1};
  engine::Color SecondaryColor{1, 1, 1, 1};
  engine::Color TertiaryColor{1, 1, 1, 1};
};
