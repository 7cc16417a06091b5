#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// The build's server time settings, from data/settings/server_time.json.
struct ServerTimeSettings {
  static constexpr const char* kFileName = "server_time.json";

  // How long the boot waits at most for the server time, counted from the first wait.
  std::int32_t bootSyncWaitMs = 3000;

  DROMAK_RECORD(ServerTimeSettings, bootSyncWaitMs)

  // <AppDataPath>/settings/server_time.json.
  static ServerTimeSettings Load();
  // The defaults, with a warning, when the file is missing; InvalidOperation when it is not a JSON object of
  // the settings or the wait is negative.
  static ServerTimeSettings LoadFrom(const std::string& path);
};
