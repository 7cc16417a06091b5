#pragma once

#include <optional>
#include <string>

// The country the device's region settings name.
class IDeviceRegionProvider {
 public:
  virtual ~IDeviceRegionProvider() = default;
  // A normalized two-letter code, or none.
  virtual std::optional<std::string> GetCountryCode() = 0;
};
