#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/offers/IGiftForPurchaseEventDataProvider.h"
#include "startup/foundation/Initializables.h"

class IRemoteConfigs;

// Keeps the first row of the GiftForPurchase table once the configuration is read; without a row the event
// stays dormant.
class GiftForPurchaseEventDataProvider final : public IGiftForPurchaseEventDataProvider,
                                               public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IGiftForPurchaseEventDataProvider, IConfigDataProviderInitializer>;

  explicit GiftForPurchaseEventDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  std::shared_ptr<const GiftForPurchaseEventData> Data() const override { return _data; }
  bool IsReady() const { return _isReady; }
  void InitializeConfig() override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<const GiftForPurchaseEventData> _data;
  bool _isReady = false;
};
