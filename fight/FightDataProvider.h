#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "fight/BattleInfoData.h"
#include "fight/IFightDataProvider.h"
#include "startup/foundation/Initializables.h"
#include "worldmap/districts/IDistrictsStorage.h"

// The battle balance rows read from the Fight table once, in the configuration phase of the start-up.
class FightDataProvider final : public IFightDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, IDistrictsStorage>;
  using Interfaces = engine::di::Implements<IFightDataProvider, IConfigDataProviderInitializer>;

  FightDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs, std::shared_ptr<IDistrictsStorage> districts);

  // Builds one BattleInfoData per row whose type parses (ignoring case); an empty type is skipped silently.
  void InitializeConfig() override;

  // The last row, in table order, of the current district and the type. The district is the districts
  // storage's current one, which every caller passes as `mapId`.
  std::shared_ptr<const BattleInfoData> GetBattleInfo(std::int32_t mapId, EFightType fightType) const override;

 private:
  std::shared_ptr<IRemoteConfigs> remoteConfigs_;
  std::shared_ptr<IDistrictsStorage> districts_;
  std::vector<std::shared_ptr<const BattleInfoData>> rows_;
};
