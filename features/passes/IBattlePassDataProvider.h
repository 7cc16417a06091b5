#pragma once

#include <vector>

#include "core/playevents/ShopData.h"
#include "features/passes/BattlePassesModel.h"
#include "startup/foundation/Initializables.h"

// What every pass's data provider gives the pass engine.
class IBattlePassDataProvider : public IConfigDataProviderInitializer {
 public:
  // Fresh records at every call, one per line in line order, nothing unlocked or claimed: the pass save
  // keeps the list it is given.
  virtual std::vector<BattlePassLineSavingModel> GetBattlePassLines() = 0;
  // The pass's products; the first unlocks the premium line.
  virtual std::vector<ShopData> GetAllShopProducts() = 0;
};
