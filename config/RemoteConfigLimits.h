#pragma once

#include <cstdint>
#include <string>

// Size limits of what the configuration takes in: a storage payload download and the decompressed text
// of a baked payload. Build data, read from <AppDataPath>/settings/remote_config.json.
struct RemoteConfigLimits {
  static constexpr const char* kFileName = "remote_config.json";
  // Far above any table the game ships, small enough that a broken or hostile payload cannot take the
  // app's memory.
  static constexpr std::int64_t kDefaultMaxPayloadBytes = 64LL * 1024 * 1024;

  // The largest payload, in bytes, downloaded or decompressed.
  std::int64_t MaxPayloadBytes = kDefaultMaxPayloadBytes;

  // The build's limits; a missing file or member gives the default, a bad value the default with a
  // warning.
  static RemoteConfigLimits Load();
  static RemoteConfigLimits LoadFrom(const std::string& path);
};
