#pragma once

#include "features/homeinterior/IOfflineBonusDataProvider.h"

// Least form until OfflineBonusAutoShowController exists. There are no rows.
class OfflineBonusDataProvider final : public IOfflineBonusDataProvider {
 public:
  const OfflineBonusLevelConfigData* GetConfigForLevel(std::int32_t) const override { return nullptr; }
};
