#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/offers/piggybank/IPiggyBankDataProvider.h"
#include "startup/foundation/Initializables.h"

// Reads the PiggyBank table; an empty or missing answer is asked again at the next call, a non-empty one
// stays for the provider's life.
class PiggyBankDataProvider final : public IPiggyBankDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IPiggyBankDataProvider, IConfigDataProviderInitializer>;

  explicit PiggyBankDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
      : _remoteConfigs(std::move(remoteConfigs)) {}

  void Initialize() override { EnsureLoaded(); }
  void InitializeConfig() override { Initialize(); }
  bool TryGetPiggyBankData(const std::vector<PiggyBankData>*& rows) override;
  bool TryGetPiggyBankDataByOfferId(std::string_view offerId, const PiggyBankData*& row) override;

 private:
  void EnsureLoaded();

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<PiggyBankData> _rows;
};
