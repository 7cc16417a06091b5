#pragma once

#include <string>

#include "startup/foundation/GameConfigSO.h"

namespace sdk {
class SdkSettings;
}

// The auth server's resolve addresses. The host is the build environment's "backend.authHost.<Dev|Stage|
// Prod>" of the sdk settings, set once at start-up; empty when that environment has none.
class ServerEndpoints {
 public:
  static constexpr const char* HostKey = "backend.authHost";
  static constexpr const char* YandexResolvePath = "/api/auth/yandex/resolve";
  static constexpr const char* QuvixResolvePath = "/api/auth/quvix/resolve";

  static const std::string& Host() { return _host; }
  static std::string YandexResolveUrl() { return _host + YandexResolvePath; }
  static std::string QuvixResolveUrl() { return _host + QuvixResolvePath; }

  // Takes the host of `environment` (trimmed, without a trailing "/"), never another environment's.
  static void Configure(const sdk::SdkSettings& settings, EBuildEnvironment environment);
  static void SetHost(std::string host) { _host = std::move(host); }
  // `environment`'s host in `settings`, trimmed and without a trailing "/".
  static std::string HostOf(const sdk::SdkSettings& settings, EBuildEnvironment environment);
  // A made-up player may be resolved only by a development build whose host is the configured Dev host:
  // the resolve trusts the identity it is sent.
  static bool AllowsFakePlayers(const sdk::SdkSettings& settings);

 private:
  static inline std::string _host;
};
