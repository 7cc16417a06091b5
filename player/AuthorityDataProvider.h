#pragma once

#include <memory>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "player/AuthorityData.h"
#include "player/IAuthorityDataProvider.h"
#include "startup/foundation/Initializables.h"

// Keeps the first row of the Authority table, read in the configuration phase of the start-up. A table
// without rows is logged as an error and the fallback row (the shipped values) is kept, so authority
// writes and the board income never collapse to 0.
class AuthorityDataProvider final : public IAuthorityDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IAuthorityDataProvider, IConfigDataProviderInitializer>;

  explicit AuthorityDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;

  std::int32_t GetMaxOnStart() const override { return _data.MaxOnStart; }
  std::int32_t GetOnStart() const override { return _data.OnStart; }
  float GetKnockdownLossesPercent() const override { return _data.KnockdownLossesPercent; }
  std::int32_t GetRange1() const override { return _data.Range1; }
  std::int32_t GetRange2() const override { return _data.Range2; }
  float GetProfitPercent1() const override { return _data.ProfitPercent1; }
  float GetProfitPercent2() const override { return _data.ProfitPercent2; }
  float GetProfitPercent3() const override { return _data.ProfitPercent3; }
  float GetLossesInFights() const override { return _data.LossesInFights; }
  float GetReceivedInFights() const override { return _data.ReceivedInFights; }

  const AuthorityData& Data() const { return _data; }

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  // All zero until read.
  AuthorityData _data;
};
