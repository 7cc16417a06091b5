#include "sdk/core/Redact.h"

#include <algorithm>
#include <array>

#include "engine/text/Text.h"

namespace sdk {

std::string Redact(std::string_view secret) {
  if (secret.empty()) return "<empty>";
  return "<redacted " + std::to_string(secret.size()) + " chars>";
}

bool IsSensitiveName(std::string_view name) {
  // "key" covers "apiKey" and the like.
  static constexpr std::array<std::string_view, 8> kMarks = {
      "authorization", "cookie", "token", "key", "secret", "password", "passwd", "signature"};
  return std::any_of(kMarks.begin(), kMarks.end(), [&](std::string_view mark) {
    return engine::text::Contains(name, mark, engine::text::StringComparison::OrdinalIgnoreCase);
  });
}

std::string RedactIfSensitive(std::string_view name, std::string_view value) {
  return IsSensitiveName(name) ? Redact(value) : std::string(value);
}

namespace {

// "scheme://user:password@host/..." with the user information redacted; the rest unchanged.
std::string RedactUserInfo(std::string_view url) {
  const auto scheme = url.find("://");
  const auto start =
      scheme == std::string_view::npos ? (url.starts_with("//") ? 2 : std::string_view::npos) : scheme + 3;
  if (start == std::string_view::npos) return std::string(url);
  auto end = url.find_first_of("/?#", start);
  if (end == std::string_view::npos) end = url.size();
  // The host follows the last '@' of the authority; a password may hold an '@' of its own.
  const auto at = url.substr(start, end - start).rfind('@');
  if (at == std::string_view::npos) return std::string(url);
  return std::string(url.substr(0, start)) + Redact(url.substr(start, at)) +
         std::string(url.substr(start + at));
}

}  // namespace

std::string RedactUrl(std::string_view input) {
  const std::string masked = RedactUserInfo(input);
  const std::string_view url = masked;
  const auto query = url.find('?');
  if (query == std::string_view::npos) return std::string(url);
  const auto fragment = url.find('#', query);
  const auto end = fragment == std::string_view::npos ? url.size() : fragment;
  std::string out(url.substr(0, query + 1));
  std::string_view rest = url.substr(query + 1, end - query - 1);
  bool first = true;
  while (true) {
    const auto amp = rest.find('&');
    const auto pair = rest.substr(0, amp);
    if (!first) out += '&';
    first = false;
    const auto eq = pair.find('=');
    if (eq != std::string_view::npos && IsSensitiveName(pair.substr(0, eq))) {
      out += pair.substr(0, eq + 1);
      out += Redact(pair.substr(eq + 1));
    } else {
      out += pair;
    }
    if (amp == std::string_view::npos) break;
    rest = rest.substr(amp + 1);
  }
  out += url.substr(end);
  return out;
}

}  // namespace sdk
