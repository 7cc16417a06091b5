#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "economy/currency/GoodsData.h"
#include "economy/currency/IGoodsProvider.h"
#include "engine/collections/OrderedDictionary.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// The goods catalogue built from the Goods table in the configuration phase of the start-up: one record
// per row, by id, in row order.
class GoodsDataProvider final : public IGoodsProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IGoodsProvider, IConfigDataProviderInitializer>;

  explicit GoodsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  // Reads the rows and builds the catalogue; a repeated or missing id fails it.
  void InitializeConfig() override;

  std::shared_ptr<const GoodInfo> GetGood(std::string_view id) const override;
  GoodInfoList GetMapGoodInfos(std::int32_t mapIndex) const override;

  // The district index an id names: its second "_" field as a decimal integer; FormatError otherwise.
  static std::int32_t DistrictOf(std::string_view id);

 private:
  std::shared_ptr<IRemoteConfigs> remoteConfigs_;
  std::vector<Goods::Data::GoodsData> rows_;
  engine::OrderedDictionary<std::string, std::shared_ptr<const GoodInfo>> goods_;
};
