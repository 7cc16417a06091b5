#pragma once

#include "backend/IServerTimeStore.h"
#include "engine/di/Deps.h"

// The offset and tolerance in the key-value preferences: the offset as invariant decimal text (an int64
// does not fit the preferences' integers), the tolerance as an integer.
class PlayerPrefsServerTimeStore final : public IServerTimeStore {
 public:
  static constexpr const char* DeviceOffsetKey = "server_time_device_offset_ms";
  static constexpr const char* ToleranceKey = "server_time_tolerance_s";
  using Interfaces = engine::di::Implements<IServerTimeStore>;

  // None when the text is not an integer (white space around and a leading sign are allowed).
  std::optional<std::int64_t> LoadDeviceOffsetMs() override;
  // None when below 1.
  std::optional<std::int32_t> LoadToleranceSeconds() override;
  // Writes both and saves the preferences at once.
  void Save(std::int64_t deviceOffsetMs, std::int32_t toleranceSeconds) override;
};
