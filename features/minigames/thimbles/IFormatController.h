#pragma once

#include <cstdint>
#include <string>

namespace Thimbles_MiniGame {

// Writes stake amounts short: below 1,000 in plain digits, else with the suffixes K, M, B and T.
class IFormatController {
 public:
  virtual ~IFormatController() = default;
  virtual std::string FormatNumber(std::int32_t number) const = 0;
};

}  // namespace Thimbles_MiniGame
