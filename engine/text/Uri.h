#pragma once

#include <string>
#include <string_view>

namespace engine::text {

// RFC 3986 escaping: every byte of the UTF-8 text outside A–Z a–z 0–9 '-' '.' '_' '~' becomes %XX
// with upper-case hex digits ('/' and ' ' included). Invalid UTF-8 is replaced by U+FFFD first.
std::string EscapeDataString(std::string_view text);
// Escaping for a value put into a request URL: the same, with a space as "%20".
std::string EscapeUrl(std::string_view text);

}  // namespace engine::text
