#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Key-value preferences kept in `<data>/prefs.json`. Each key holds one type at a time; a read with
// another type answers its default. Loaded on first use from the data folder; unsaved changes are
// written at pause and at quit, and by `Save()`. Main thread.
class Prefs {
 public:
  static constexpr const char* kFileName = "prefs.json";

  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static std::int32_t Get(std::string_view key, std::int32_t defaultValue) {
    return GetInt(key, defaultValue);
  }
  static float Get(std::string_view key, float defaultValue) { return GetFloat(key, defaultValue); }
  static std::string Get(std::string_view key, std::string_view defaultValue) {
    return GetString(key, defaultValue);
  }

  // Setting a key replaces whatever type it held.
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void Set(std::string_view key, std::int32_t value) { SetInt(key, value); }
  static void Set(std::string_view key, float value) { SetFloat(key, value); }
  static void Set(std::string_view key, std::string_view value) { SetString(key, value); }

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the file now (atomically); false, with an error logged, when it could not.
  static bool Save();
  static bool HasUnsavedChanges();

  // Replaces what is held with `<folder>/prefs.json` (unsaved changes are dropped). An unreadable file is
  // kept beside as prefs.json.bad and the preferences start empty. An empty folder forgets what is held:
  // the next use loads from the data folder.
  static void Load(const std::string& folder);
  static std::string FilePath();
};

}  // namespace engine
