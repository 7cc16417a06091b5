/*
 * Shortens an amount by dividing it by 1,000 until it is below 1,000, then picks the number of
 * decimals from what is left and adds the suffix for the divisions made.
 */
#include "features/minigames/thimbles/FormatController.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

namespace Thimbles_MiniGame {

// Negative numbers also leave here as plain digits: -5000 gives "-5000".
std::string FormatController::FormatNumber(std::int32_t number) const {
  if (number < 1000) return std::to_string(number);
  static constexpr std::array<const char*, 5> kSuffixes = {"", "K", "M", "B", "T"};
  double value = number;
  std::size_t suffix = 0;
  while (value >= 1000 && suffix + 1 < kSuffixes.size()) {
    value /= 1000;
    ++suffix;
  }
  std::string text;
  if (value >= 100) {
    // Floored, so 999,999 stays "999K".
    text = fmt::format("{:.0f}", std::floor(value));
  } else {
    // fmt writes "." whatever the locale.
    text = value >= 10 ? fmt::format("{:.1f}", value) : fmt::format("{:.2f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // 12,000 becomes "12.0", then "12." and at last "12", giving "12K".
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  return text + kSuffixes[suffix];
}

}  // namespace Thimbles_MiniGame
