#pragma once

#include <optional>
#include <string>

// The current tracking-authorisation status as text.
class IAttStatusProvider {
 public:
  virtual ~IAttStatusProvider() = default;
  virtual std::optional<std::string> GetCurrentStatusOrNull() = 0;
};
