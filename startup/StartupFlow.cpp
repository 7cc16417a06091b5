/*
 * Works out the launch flow lazily: both getters go through Resolve, which reads the storages on
 * the first call and keeps that answer for the object's lifetime, even if the storages change
 * later.
 */
#include "startup/StartupFlow.h"

#include "platform/IGeneralFlagsStorage.h"
#include "core/IPlayerStatsStorage.h"
#include "startup/foundation/StartupBlackBox.h"

StartupFlow::StartupFlow(std::shared_ptr<IGeneralFlagsStorage> generalFlagsStorage,
                         std::shared_ptr<IPlayerStatsStorage> playerStatsStorage)
    : _generalFlagsStorage(std::move(generalFlagsStorage)),
      _playerStatsStorage(std::move(playerStatsStorage)) {}

bool StartupFlow::IsFast() {
  Resolve();
  return *_isFast;
}

bool StartupFlow::IsCleanInstall() {
  Resolve();
  return _isCleanInstall;
}

void StartupFlow::Resolve() {
  // Tests whether an answer is present, not its value, so a stored false returns here too.
  if (_isFast) return;
  const bool clean = _generalFlagsStorage && _playerStatsStorage && _generalFlagsStorage->IsFirstEntrance() &&
                     _playerStatsStorage->GetStat(EPlayerStatInt::GameEntersCount) == 0;
  StartupBlackBox::Record(clean ? "flow_fast_first_launch" : "flow_classic");
  _isFast = clean;
  _isCleanInstall = clean;
}
