#pragma once

#include <string>
#include <string_view>

namespace sdk::cloud {

// Undoes percent-encoding ("%2F" → "/"); a "%" not followed by two hex digits stays as it is. "+" is kept,
// because storage paths carry it literally.
std::string PercentDecode(std::string_view text);

}  // namespace sdk::cloud
