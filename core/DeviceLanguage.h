#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/SystemLanguage.h"

// The languages as the platform reports the device's language, with the platform's values. A language
// crosses into the terms package as its member name ("English") and comes back by parsing that name.
using DeviceLanguage = engine::SystemLanguage;

inline std::string DeviceLanguageName(DeviceLanguage language) {
  return std::string(engine::SystemLanguageName(language));
}

// Exact, case-sensitive member names only.
inline std::optional<DeviceLanguage> ParseDeviceLanguage(std::string_view name) {
  return engine::ParseSystemLanguage(name);
}
