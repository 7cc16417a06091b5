#pragma once

#include "backend/INetworkReachability.h"
#include "engine/di/Deps.h"

// Reachable unless the game runs offline (any network counts).
class EngineNetworkReachability final : public INetworkReachability {
 public:
  using Interfaces = engine::di::Implements<INetworkReachability>;
  bool IsReachable() const override;
};
