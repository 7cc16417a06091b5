#pragma once

#include <string_view>

namespace engine::text {

// Whether the text is exactly one address: a local part (dot-atom or quoted string), "@", and a
// domain of dot-separated labels. Display names, angle brackets, comments and surrounding white space
// are refused; characters past ASCII count as letters.
bool IsEmailAddress(std::string_view text);

}  // namespace engine::text
