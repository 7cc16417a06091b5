#pragma once

#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "features/passes/dromakpass/DromakPassData.h"
#include "startup/foundation/Initializables.h"

// The pass seasons; the current one is chosen again at every call, by the game clock.
class IDromakPassSeasonDataProvider : public IConfigDataProviderInitializer {
 public:
  // The first row in table order whose dates both parse and hold now (both ends inclusive).
  virtual std::optional<DromakPassSeasonData> GetCurrentSeason() const = 0;
  virtual bool HasActiveSeason() const = 0;
};
