/*
 * Reads the payload size limit from a JSON settings file, starting from the default and replacing
 * it only with a valid value, so the caller gets a usable limit even when the file is damaged.
 */
#include "config/RemoteConfigLimits.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"

RemoteConfigLimits RemoteConfigLimits::Load() {
  return LoadFrom(engine::Application::AppDataPath() + "/settings/" + kFileName);
}

RemoteConfigLimits RemoteConfigLimits::LoadFrom(const std::string& path) {
  RemoteConfigLimits limits;
  if (!engine::fs::FileExists(path)) return limits;
  try {
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path));
    if (!root.is_object() || !root.contains("maxPayloadBytes")) return limits;
    const engine::Json& value = root["maxPayloadBytes"];
    // A real such as 1.5, a text, zero or a negative number goes to the warning, and the default
    // stays.
    if (value.is_number_integer() && value.get<std::int64_t>() > 0) {
      limits.MaxPayloadBytes = value.get<std::int64_t>();
    } else {
      engine::Log::Warning("[RemoteConfigLimits] maxPayloadBytes in " + path +
                           " is not a positive whole number; the default applies");
    }
  } catch (const std::exception& e) {
    engine::Log::Warning("[RemoteConfigLimits] " + path +
                         " could not be read; the defaults apply: " + e.what());
  }
  // Reached after a parse error too, with the default untouched.
  return limits;
}
