#pragma once

#include "engine/di/Deps.h"
#include "features/raids/IGameSession.h"

// The game root as the raid reads its readiness and sessions, as it stands at each call.
class RaidGameSession final : public IGameSession {
 public:
  using Interfaces = engine::di::Implements<IGameSession>;
  bool IsGameReady() const override;
  engine::Event<>* NewSessionStarted() override;
};
