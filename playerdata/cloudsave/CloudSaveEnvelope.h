#pragma once

#include <cstdint>
#include <string>

// The text the game-center profile keeps for one player: the cloud payload gzip-compressed and Base64-encoded,
// with when, where and by which app version it was written. The JSON member names are the field names.
struct CloudSaveEnvelope {
  std::int32_t Version = 0;
  // Milliseconds since 1970-01-01 00:00 UTC on the device's own clock.
  std::int64_t TimestampMs = 0;
  std::string Device;
  std::string AppVersion;
  std::string Payload;
};
