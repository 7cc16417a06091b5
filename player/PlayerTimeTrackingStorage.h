#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "player/PlayerTimeTrackingModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// The save file of the play-time model; it has no members of its own.
class PlayerTimeTrackingStorage final : public AbstractPlayerDataStorage<PlayerTimeTrackingModel> {
 public:
  using Interfaces = engine::di::Implements<IPlayerDataStorage, engine::IDisposable>;
};
