#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/IBuildingsDataProvider.h"
#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Reads the Buildings table once, in the configuration phase of the start-up, and turns its rows into
// kiosk ("T"), business ("B") and warehouse ("S") records keyed by building id. An id repeated within one
// kind is a table error: InitializeConfig throws, naming the id, and the kinds not read yet stay empty.
class BuildingsDataDataProvider final : public IBuildingsDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IBuildingsDataProvider, IConfigDataProviderInitializer>;

  explicit BuildingsDataDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
      : _remoteConfigs(std::move(remoteConfigs)) {}

  void InitializeConfig() override;

  std::shared_ptr<const BuildingsData> GetBuildingsData(std::string_view buildingId) const override;
  std::shared_ptr<const KioskInfo> GetKioskInfo(std::string_view kioskType) const override;
  std::shared_ptr<const BusinessInfo> GetBusinessInfo(std::string_view businessType) const override;
  std::shared_ptr<const WarehouseInfo> GetWarehouseInfo(std::string_view warehouseType) const override;

  // Splits at every comma, keeping empty entries ("a,,b" has three); an empty text is one empty entry.
  static std::vector<std::string> SplitKeepingEmpty(std::string_view text);

 private:
  template <class T>
  using Map = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<const std::vector<BuildingsData>> _data;
  Map<KioskInfo> kioskInfosMap;
  Map<BusinessInfo> businessInfosMap;
  Map<WarehouseInfo> warehouseInfosMap;
};
