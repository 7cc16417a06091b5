#pragma once

#include "features/homeinterior/IOfflineBonusDataProvider.h"

// The least form until the offline bonus lands: there are no rows.
class OfflineBonusDataProvider final : public IOfflineBonusDataProvider {
 public:
  const OfflineBonusLevelConfigData* GetConfigForLevel(std::int32_t) const override { return nullptr; }
};
