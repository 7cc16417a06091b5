#pragma once

#include "backend/profile/IServerProfileGameRefresh.h"
#include "engine/di/Deps.h"

// The backend profile sync's way into the running game: the game root's refresh, while a root exists and is
// ready.
class ServerProfileGameRefresh final : public IServerProfileGameRefresh {
 public:
  using Interfaces = engine::di::Implements<IServerProfileGameRefresh>;

  bool IsGameReady() const override;
  // Completes at once while there is no ready root.
  engine::Task<> ApplyCloudSaveAndRefreshAsync() override;
};
