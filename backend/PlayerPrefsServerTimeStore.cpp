/*
 * Keeps the clock's offset and tolerance in the preferences and turns unusable stored values into
 * none on load, so the caller can fall back to its own defaults.
 */
#include "backend/PlayerPrefsServerTimeStore.h"

#include <string>

#include "engine/Prefs.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"

std::optional<std::int64_t> PlayerPrefsServerTimeStore::LoadDeviceOffsetMs() {
  const std::string text = engine::Prefs::GetString(DeviceOffsetKey, "");
  std::int64_t value = 0;
  if (!engine::TryParseInt64(text, engine::CultureInfo::Invariant(), value, engine::NumberStyles::Integer)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> PlayerPrefsServerTimeStore::LoadToleranceSeconds() {
  // 0 is the default for a missing key, so the check below treats missing and too small values
  // alike.
  const std::int32_t value = engine::Prefs::GetInt(ToleranceKey, 0);
  if (value < 1) return std::nullopt;
  return value;
}

void PlayerPrefsServerTimeStore::Save(std::int64_t deviceOffsetMs, std::int32_t toleranceSeconds) {
  engine::Prefs::SetString(DeviceOffsetKey, std::to_string(deviceOffsetMs));
  engine::Prefs::SetInt(ToleranceKey, toleranceSeconds);
  engine::Prefs::Save();
}
