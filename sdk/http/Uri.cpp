/*
 * Takes absolute URIs apart and escapes text for them. ParseAbsoluteUri cuts views out of the
 * caller's text, from scheme to authority to path and query, and copies the pieces into an
 * AbsoluteUri; the insecure-URL check in Network relies on its lower-cased scheme and host.
 */
#include "sdk/http/Uri.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/text/Uri.h"

namespace sdk::http {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool IsSchemeChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

}  // namespace

int DefaultPort(std::string_view scheme) {
  const auto s = Lower(scheme);
  if (s == "http" || s == "ws") return 80;
  if (s == "https" || s == "wss") return 443;
  return -1;
}

std::optional<AbsoluteUri> ParseAbsoluteUri(std::string_view text) {
  const auto colon = text.find("://");
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  const auto scheme = text.substr(0, colon);
  if (!std::isalpha(static_cast<unsigned char>(scheme.front())) ||
      !std::all_of(scheme.begin(), scheme.end(), IsSchemeChar))
    return std::nullopt;

  AbsoluteUri uri;
  uri.scheme = Lower(scheme);
  auto rest = text.substr(colon + 3);
  const auto authorityEnd = rest.find_first_of("/?#");
  auto authority = rest.substr(0, authorityEnd);
  rest = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
  if (const auto at = authority.rfind('@'); at != std::string_view::npos)
    authority = authority.substr(at + 1);

  std::string_view host = authority;
  std::string_view port;
  // An IPv6 literal contains colons itself, so its port is looked for only after the closing
  // bracket.
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(0, close + 1);
    const auto after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = after.substr(1);
    }
  } else if (const auto c = authority.rfind(':'); c != std::string_view::npos) {
    host = authority.substr(0, c);
    port = authority.substr(c + 1);
  }
  if (host.empty()) return std::nullopt;
  uri.host = Lower(host);

  uri.port = DefaultPort(uri.scheme);
  // A bare colon, as in "host:", leaves the default port and explicitPort false.
  if (!port.empty()) {
    int value = 0;
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars stops at the first character that is no digit, so "80x" parses as 80 and only the
    // `end` test rejects it; a number too big for int is reported in `ec`.
    if (ec != std::errc() || end != port.data() + port.size() || value < 0 || value > 65535)
      return std::nullopt;
    uri.port = value;
    uri.explicitPort = true;
  }

  // The fragment goes first, so a "?" inside it is not taken for the start of a query.
  if (const auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
  const auto q = rest.find('?');
  uri.path = std::string(rest.substr(0, q));
  if (uri.path.empty()) uri.path = "/";
  if (q != std::string_view::npos) uri.query = std::string(rest.substr(q + 1));
  return uri;
}

std::string EscapeComponent(std::string_view text) {
  return engine::text::EscapeUrl(text);
}

std::string PercentEncode(std::string_view text) {
  return engine::text::EscapeDataString(text);
}

bool IsLoopbackHost(std::string_view host) {
  const auto h = Lower(host);
  return h == "localhost" || h == "[::1]" || h.rfind("127.", 0) == 0;
}

}  // namespace sdk::http
