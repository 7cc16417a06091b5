#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/homeinterior/FurnitureInfo.h"
#include "features/homeinterior/HomeInteriorData.h"
#include "features/homeinterior/IHomeInteriorDataProvider.h"

// Reads the HomeInterior table once and keeps one FurnitureInfo per furniture id. A table fault (a row
// that does not read, an id without a bonus key or with two, a key that does not parse) fails the read
// with the id or row named and leaves no item at all, so the home stays closed while the board plays.
class HomeInteriorDataProvider final : public IHomeInteriorDataProvider {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IHomeInteriorDataProvider, IConfigDataProviderInitializer>;

  explicit HomeInteriorDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  const FurnitureInfo* GetFurnitureInfo(std::int32_t index) const override;
  std::vector<std::int32_t> GetIndexes() const override;

  // The rows of a furniture id in table order, read field by field.
  std::vector<std::int32_t> GetPrices(std::int32_t index) const;
  std::vector<std::int32_t> GetValues(std::int32_t index) const;
  std::vector<std::string> GetConditionIds(std::int32_t index) const;
  // The largest `Level` of the id's rows; throws when the id has none.
  std::int32_t GetMaxLevel(std::int32_t index) const;
  // The `Type` of the id's first row; throws when the id has none.
  EHomeInteriorType GetType(std::int32_t index) const;
  std::int32_t GetInteriorAmount() const;

 private:
  std::vector<const HomeInteriorData*> RowsOf(std::int32_t index) const;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<HomeInteriorData> _rows;
  std::vector<FurnitureInfo> _infos;
};
