#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/playevents/ShopData.h"

// The products of every pass.
class IBattlePassShopItemsController {
 public:
  virtual ~IBattlePassShopItemsController() = default;
  // The first product whose ID is `id`, in provider order; an empty ID never matches.
  virtual std::optional<ShopData> GetBattlePassData(const std::string& id) = 0;
  virtual std::vector<ShopData> GetAvailableBattlePassItems() = 0;
};
