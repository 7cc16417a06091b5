#pragma once

#include "backend/auth/IServerSessionInfo.h"
#include "engine/di/Deps.h"

// Reads ServerSession on every call; holds nothing.
class ServerSessionInfo final : public IServerSessionInfo {
 public:
  using Interfaces = engine::di::Implements<IServerSessionInfo>;
  std::optional<std::string> MetaUrl() const override;
  engine::Event<>& Changed() override;
};
