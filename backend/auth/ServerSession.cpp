/*
 * Keeps the resolved session in static fields and raises Changed once they are all written, so a
 * handler reads the new state and never a mix.
 */
#include "backend/auth/ServerSession.h"

engine::Event<> ServerSession::Changed;

bool ServerSession::ConnectTokenExpired() {
  // The expiry instant itself counts as expired: set at 12:00:00 with 3600 seconds, the token is
  // expired from 13:00:00 on.
  return !_isAuthorized || engine::DateTime::UtcNow().Ticks() >= _connectTokenExpiresAtUtc.Ticks();
}

void ServerSession::Set(const AuthResolveResponse& response) {
  _uuid = response.Uuid;
  _userId = response.UserId;
  _meta = response.Meta;
  _connectToken = response.ConnectToken;
  _connectTokenExpiresAtUtc = engine::DateTime::UtcNow().AddSeconds(response.ConnectTokenExpiresInSeconds);
  _isAuthorized = true;
  Changed.Raise();
}

void ServerSession::Clear() {
  _isAuthorized = false;
  _uuid.reset();
  _userId.reset();
  _meta.reset();
  _connectToken.reset();
  _connectTokenExpiresAtUtc = engine::DateTime::MinValue();
  Changed.Raise();
}

// Drops the handlers instead of raising Changed.
void ServerSession::Testing::Reset() {
  _isAuthorized = false;
  _uuid.reset();
  _userId.reset();
  _meta.reset();
  _connectToken.reset();
  _connectTokenExpiresAtUtc = engine::DateTime::MinValue();
  Changed.Clear();
}
