#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/taxi/ITaxiDataProvider.h"
#include "startup/foundation/Initializables.h"
#include "worldmap/districts/IDistrictsStorage.h"

// Reads the Taxi table in the configuration phase, one row per district (the first of a district wins). A
// `Limit` below 1 gives no rides and a `TimeRestore` below 1 no recovery (both read as 0), a negative
// `CostValue` counts 0; each with an error naming the district.
class TaxiDataProvider final : public ITaxiDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, IDistrictsStorage>;
  using Interfaces = engine::di::Implements<ITaxiDataProvider, IConfigDataProviderInitializer>;

  TaxiDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs, std::shared_ptr<IDistrictsStorage> districts);

  void InitializeConfig() override;
  bool TryGetTaxiData(TaxiData& data) const override;
  bool TryGetTaxiData(std::int32_t districtIndex, TaxiData& data) const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<IDistrictsStorage> _districts;
  std::map<std::int32_t, TaxiData> _rows;
};
