/*
 * Adapts the static ServerSession to an injectable interface; handlers added through it land on
 * ServerSession's own event.
 */
#include "backend/auth/ServerSessionInfo.h"

#include "backend/auth/ServerSession.h"

std::optional<std::string> ServerSessionInfo::MetaUrl() const {
  const auto& meta = ServerSession::Meta();
  if (!meta) return std::nullopt;
  return meta->Url;
}

engine::Event<>& ServerSessionInfo::Changed() {
  return ServerSession::Changed;
}
