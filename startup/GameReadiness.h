#pragma once

#include "board/Game.h"
#include "engine/di/Deps.h"
#include "platform/IGameLoadState.h"
#include "player/IGameReadiness.h"

// The game root's load state, for the services below the board that wait for it.
class GameReadiness final : public IGameReadiness, public IGameLoadState {
 public:
  using Interfaces = engine::di::Implements<IGameReadiness, IGameLoadState>;
  bool IsGameReady() const override { return Game::GameIsReady(); }
};
