#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/IRemoteConfigs.h"
#include "config/IUniversalConditionsController.h"
#include "engine/di/Deps.h"
#include "features/premium/PremiumData.h"
#include "features/shop/IPremiumDataProvider.h"
#include "startup/foundation/Initializables.h"

// The premium row, read once at start-up. Without a usable row premium changes nothing: the multipliers
// read 1 and the offer is never shown, so a broken table cannot empty or flood the energy.
class PremiumDataProvider final : public IPremiumDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, engine::di::Lazy<IUniversalConditionsController>>;
  using Interfaces = engine::di::Implements<IPremiumDataProvider, IConfigDataProviderInitializer>;

  PremiumDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                      engine::di::Lazy<IUniversalConditionsController> conditions);

  void InitializeConfig() override;

  float GetMaxFightSpeed() const override { return _premiumData ? _premiumData->MaxFightSpeed : 1.0f; }
  float GetMaxDicesMultiplier() const override { return _maxDicesMultiplier; }
  float GetDiceRegenerationMultiplier() const override { return _diceRegenerationMultiplier; }
  std::string GetConditionStart() const override { return _premiumData ? _premiumData->ConditionStart : ""; }
  std::string GetConditionEnd() const override { return _premiumData ? _premiumData->ConditionEnd : ""; }
  bool IsConditionsSatisfied() const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  engine::di::Lazy<IUniversalConditionsController> _conditions;
  std::optional<PremiumData> _premiumData;
  float _maxDicesMultiplier = 1.0f;
  float _diceRegenerationMultiplier = 1.0f;
};
