#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/cdn/IDeviceRegionProvider.h"
#include "engine/di/Deps.h"

// The device's region, else the country part of its culture name ("ru-RU"), worked out on first use and
// then answered from memory (also when nothing was found).
class DeviceRegionProvider final : public IDeviceRegionProvider {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IDeviceRegionProvider>;

  DeviceRegionProvider();
  // Reads the region and culture through these (tests).
  DeviceRegionProvider(std::function<std::string()> region, std::function<std::string()> culture);

  std::optional<std::string> GetCountryCode() override;

  // Trimmed and upper-cased; none unless two letters A to Z, and never "IV" (the culture-neutral region).
  static std::optional<std::string> Normalize(std::string_view code);

 private:
  std::function<std::string()> _region;
  std::function<std::string()> _culture;
  bool _resolved = false;
  std::optional<std::string> _code;
};
