#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/json/JsonLibrary.h"
#include "sdk/core/SdkLog.h"

namespace sdk {

// The sdk's build settings: data/settings/sdk.json with the uncommitted data/settings/secrets.local.json
// merged over it (objects member by member, anything else replaced). Keys are dotted paths into nested
// objects: "cloud.remoteConfig.folder" is {"cloud":{"remoteConfig":{"folder":…}}}.
//
// A key that is missing, null or an empty text is "not configured". `Require` then logs one warning per
// key and answers nothing, so the service takes its unavailable path instead of failing.
//
// Immutable once built; share it freely between threads.
class SdkSettings {
 public:
  static constexpr const char* kFileName = "sdk.json";
  static constexpr const char* kOverlayFileName = "secrets.local.json";

  SdkSettings() = default;
  explicit SdkSettings(nlohmann::json root) : root_(std::move(root)) {}
  SdkSettings(const SdkSettings&) = delete;
  SdkSettings& operator=(const SdkSettings&) = delete;

  // Reads both files from `folder`; a missing file counts as empty, a malformed one is logged and skipped.
  static std::shared_ptr<const SdkSettings> LoadFrom(const std::string& folder);
  // Base and overlay given as JSON (tests).
  static std::shared_ptr<const SdkSettings> FromJson(
      const nlohmann::json& base, const nlohmann::json& overlay = nlohmann::json::object());
  // Merges `overlay` into `target` in place.
  static void Merge(nlohmann::json& target, const nlohmann::json& overlay);

  // The settings in use: loaded on first use from <AppDataPath>/settings. Thread-safe.
  static std::shared_ptr<const SdkSettings> Current();
  // Replaces the settings in use (tests, or a reload at start-up); null goes back to loading from disk.
  static void SetCurrent(std::shared_ptr<const SdkSettings> settings);

  // The value at `key`, or null when it is absent.
  const nlohmann::json* Find(std::string_view key) const;
  bool IsConfigured(std::string_view key) const;

  // Texts: numbers and bools are given in their JSON spelling; objects and arrays count as absent.
  std::optional<std::string> GetString(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;
  std::int64_t GetInt(std::string_view key, std::int64_t fallback) const;
  double GetDouble(std::string_view key, double fallback) const;

  // The text at `key`; when it is not configured, one warning "[sdk.<Service>] <key> is not configured"
  // (per key and settings object) and nothing.
  std::optional<std::string> Require(const SdkLog& log, std::string_view key) const;

  const nlohmann::json& Root() const { return root_; }

 private:
  nlohmann::json root_ = nlohmann::json::object();
  mutable std::mutex warnedMutex_;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace sdk
