#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"
#include "ui/popupqueue/IAutoShowParametersDataProviders.h"

// Reads the features' rows in the configuration phase; null rows are dropped, a missing table leaves
// none.
class AutoShowParametersDataProvider final : public IFeatureAutoShowParametersDataProvider,
                                             public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces =
      engine::di::Implements<IFeatureAutoShowParametersDataProvider, IConfigDataProviderInitializer>;

  explicit AutoShowParametersDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  const std::vector<FeatureAutoShowParametersData>& GetAll() const override { return _rows; }
  std::vector<FeatureAutoShowParametersData> GetForFeature(std::string_view featureId) const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<FeatureAutoShowParametersData> _rows;
};

// Keeps the first common row, read in the configuration phase. A table without rows is logged once and
// read as zeros: cycles then show nothing, while shows at a feature's request still work.
class PopupQueueCommonParametersDataProvider final : public IPopupQueueCommonParametersDataProvider,
                                                     public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces =
      engine::di::Implements<IPopupQueueCommonParametersDataProvider, IConfigDataProviderInitializer>;

  explicit PopupQueueCommonParametersDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  const CommonAutoShowParametersData& GetCommonParameters() const override { return _data; }

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  CommonAutoShowParametersData _data;
};
