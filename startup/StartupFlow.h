#pragma once

#include <memory>
#include <optional>

#include "engine/di/Deps.h"
#include "startup/foundation/IStartupFlow.h"

class IGeneralFlagsStorage;
class IPlayerStatsStorage;

// Decides once per launch between the fast first launch (a clean install) and the classic flow.
class StartupFlow : public IStartupFlow {
 public:
  using Inject =
      engine::di::Deps<engine::di::Optional<IGeneralFlagsStorage>, engine::di::Optional<IPlayerStatsStorage>>;
  // Without either storage a clean install cannot be told apart, so the launch takes the classic flow.
  StartupFlow(std::shared_ptr<IGeneralFlagsStorage> generalFlagsStorage,
              std::shared_ptr<IPlayerStatsStorage> playerStatsStorage);

  // Resolved on the first read of either; the flow crumb is recorded then, once.
  bool IsFast() override;
  bool IsCleanInstall() override;

 private:
  void Resolve();

  std::shared_ptr<IGeneralFlagsStorage> _generalFlagsStorage;
  std::shared_ptr<IPlayerStatsStorage> _playerStatsStorage;
  std::optional<bool> _isFast;
  bool _isCleanInstall = false;
};
