#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/di/Deps.h"
#include "platform/IHardUpdateChecker.h"

#include "config/IMiscInfoDataProvider.h"
#include "startup/foundation/GameConfigSO.h"

// True when the Misc value HardUpdateEnabled, a comma-separated list of bundle codes, names this build's
// bundle code. Read at each check, so a new configuration counts at once.
class HardUpdateChecker final : public IHardUpdateChecker {
 public:
  using Inject = engine::di::Deps<IMiscInfoDataProvider, engine::di::Optional<GameConfigSO>>;
  using Interfaces = engine::di::Implements<IHardUpdateChecker>;

  HardUpdateChecker(std::shared_ptr<IMiscInfoDataProvider> miscInfo, std::shared_ptr<GameConfigSO> gameConfig);

  bool CheckHardUpdateEnabled() override;

  // The pieces between commas are compared as they stand: no trimming, so "40, 41" names 40 only and
  // "041" is not 41; empty pieces match nothing.
  static bool ListNames(std::string_view list, std::int32_t bundleCode);

 private:
  std::shared_ptr<IMiscInfoDataProvider> _miscInfo;
  std::shared_ptr<GameConfigSO> _gameConfig;
};
