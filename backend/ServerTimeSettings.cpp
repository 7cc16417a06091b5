#include "backend/ServerTimeSettings.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"

ServerTimeSettings ServerTimeSettings::Load() {
  return LoadFrom(engine::Application::AppDataPath() + "/settings/" + kFileName);
}

ServerTimeSettings ServerTimeSettings::LoadFrom(const std::string& path) {
  if (!engine::fs::FileExists(path)) {
    engine::Log::Warning("[ServerTimeSettings] " + path + " is missing; the defaults apply.");
    return {};
  }
  ServerTimeSettings settings;
  try {
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path));
    if (!root.is_object()) throw engine::FormatError("not a JSON object");
    settings = engine::serialization::FromJson<ServerTimeSettings>(
        root, engine::serialization::JsonSettings::Plain());
  } catch (const std::exception& e) {
    throw engine::InvalidOperation("[ServerTimeSettings] " + path +
                                   " is not a JSON object of the settings: " + e.what());
  }
  if (settings.bootSyncWaitMs < 0) {
    throw engine::InvalidOperation("[ServerTimeSettings] " + path + ": bootSyncWaitMs is negative.");
  }
  return settings;
}
