#pragma once

#include <optional>
#include <string>
#include <string_view>

// Request URLs of the meta server: the scheme and authority of a configured base URL, then the path.
class MetaUrlBuilder {
 public:
  static constexpr const char* SchemeWs = "ws";
  static constexpr const char* SchemeHttp = "http";
  static constexpr const char* SchemeHttps = "https";
  static constexpr const char* SchemeSeparator = "://";

  // ws and http give http, every other scheme https; a port other than the base's scheme default stays;
  // the base's path, query and user information are dropped. False for a blank or malformed base, and,
  // outside development builds, for a base that gives http to a host other than this machine: requests
  // may carry the session's bearer token.
  static bool TryBuildUrl(const std::optional<std::string>& baseUrl, std::string_view path, std::string& url);
};
