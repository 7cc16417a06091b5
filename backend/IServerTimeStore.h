#pragma once

#include <cstdint>
#include <optional>

// Where the server clock remembers the device offset and the tolerance across runs.
class IServerTimeStore {
 public:
  virtual ~IServerTimeStore() = default;
  virtual std::optional<std::int64_t> LoadDeviceOffsetMs() = 0;
  virtual std::optional<std::int32_t> LoadToleranceSeconds() = 0;
  virtual void Save(std::int64_t deviceOffsetMs, std::int32_t toleranceSeconds) = 0;
};
