#pragma once

#include <optional>
#include <string>

#include "backend/auth/AuthResolveResponse.h"
#include "engine/DateTime.h"
#include "engine/Event.h"

// The backend session of this process, as the last sign-in resolved it; not persisted. Main thread.
class ServerSession {
 public:
  static bool IsAuthorized() { return _isAuthorized; }
  static const std::optional<std::string>& Uuid() { return _uuid; }
  static const std::optional<std::string>& UserId() { return _userId; }
  static const std::optional<MetaServerInfo>& Meta() { return _meta; }
  static const std::optional<std::string>& ConnectToken() { return _connectToken; }
  // Device UTC time of Set plus the token's lifetime; the minimum date-time without a session.
  static engine::DateTime ConnectTokenExpiresAtUtc() { return _connectTokenExpiresAtUtc; }
  // No session, or the device clock (not the game clock) has reached the expiry.
  static bool ConnectTokenExpired();

  // Replaces the session with `response`'s, then raises Changed.
  static void Set(const AuthResolveResponse& response);
  // Forgets the session, then raises Changed.
  static void Clear();

  // Raised after every Set and Clear.
  static engine::Event<> Changed;

  struct Testing {
    // No session and no handlers, as at the start of a process.
    static void Reset();
  };

 private:
  static inline bool _isAuthorized = false;
  static inline std::optional<std::string> _uuid;
  static inline std::optional<std::string> _userId;
  static inline std::optional<MetaServerInfo> _meta;
  static inline std::optional<std::string> _connectToken;
  static inline engine::DateTime _connectTokenExpiresAtUtc = engine::DateTime::MinValue();
};
