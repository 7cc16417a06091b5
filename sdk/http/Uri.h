#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sdk::http {

// An absolute URI taken apart.
struct AbsoluteUri {
  // Lower case.
  std::string scheme;
  // Lower case; an IPv6 literal keeps its brackets.
  std::string host;
  // The explicit port, else the scheme's default (http and ws 80, https and wss 443), else -1.
  int port = -1;
  bool explicitPort = false;
  // "/" when the URI has none.
  std::string path;
  // Without the "?"; empty when there is none.
  std::string query;
};

// Nothing when `text` is not an absolute URI with a scheme and a host, or its port is not a number in
// 0..65535.
std::optional<AbsoluteUri> ParseAbsoluteUri(std::string_view text);
int DefaultPort(std::string_view scheme);

// Escapes a value put into a URL path or query, "/" included, with upper-case hex.
std::string EscapeComponent(std::string_view text);
// RFC 3986 percent-encoding of everything outside the unreserved set (A–Z a–z 0–9 - . _ ~).
std::string PercentEncode(std::string_view text);

// Whether the host is this machine (localhost, 127.0.0.0/8, [::1]).
bool IsLoopbackHost(std::string_view host);

}  // namespace sdk::http
