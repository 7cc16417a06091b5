/*
 * Loads the build configuration from one JSON settings file and shares the baked build profile
 * found inside it. Load and LoadFrom give each caller a new configuration, while the profile is
 * kept in one process-wide slot guarded by a mutex and is read on first use. Bad or missing
 * settings lead to defaults instead of errors for the caller. GameConfigProviderInstaller then
 * puts both objects into the container.
 */
#include "startup/foundation/GameConfigSO.h"

#include <exception>
#include <mutex>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"

namespace {

std::string SettingsPath() {
  return engine::Application::AppDataPath() + "/settings/" + GameConfigSO::kFileName;
}

// The settings file as an object; nothing when it is missing or is not a JSON object.
std::optional<engine::Json> ReadSettings(const std::string& path) {
  // A missing file is a normal case and is not logged; a file that is present but unreadable or
  // not an object is logged as an error. Callers see the same empty result for both.
  if (!engine::fs::FileExists(path)) return std::nullopt;
  try {
    engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path));
    if (root.is_object()) return root;
    engine::Log::Error("[GameConfigSO] " + path + " is not a JSON object; the defaults apply");
  } catch (const std::exception& e) {
    engine::Log::Error("[GameConfigSO] " + path + " could not be read; the defaults apply: " + e.what());
  }
  return std::nullopt;
}

// Developer access never ships to players, whatever the settings say.
void RefuseDeveloperAccessInProd(GameConfigSO& config) {
  if (config.BuildEnvironment != EBuildEnvironment::Prod) return;
  if (config.ConsoleEnabled) {
    engine::Log::Warning("[GameConfigSO] A Prod build refuses ConsoleEnabled; the console stays off");
    config.ConsoleEnabled = false;
  }
  if (config.IAmTester) {
    engine::Log::Warning("[GameConfigSO] A Prod build refuses IAmTester; the tester paths stay off");
    config.IAmTester = false;
  }
}

// Reads the record member by member: a member whose value does not convert keeps its default, with a
// warning naming it, and the others keep their values. A typo in one key must not reset the rest.
template <class T>
T ReadKeepingGoodMembers(const engine::Json& object, const std::string& where) {
  const auto settings = engine::serialization::JsonSettings::ConfigRows();
  engine::Json good = engine::Json::object();
  for (const auto& [name, value] : object.items()) {
    // Each member is tried together with those already accepted. With A good, B bad and C good,
    // the trials are {A}, {A, B} and {A, C}, and the last line converts {A, C}. That makes one
    // conversion per member plus a final one.
    good[name] = value;
    try {
      (void)engine::serialization::FromJson<T>(good, settings);
    } catch (const std::exception& e) {
      engine::Log::Warning("[GameConfigSO] " + where + ": \"" + name +
                           "\" has a bad value; its default applies: " + e.what());
      // Left in place, the bad member would make every later trial fail and the final conversion
      // throw.
      good.erase(name);
    }
  }
  return engine::serialization::FromJson<T>(good, settings);
}

std::mutex& ProfileMutex() {
  static std::mutex mutex;
  return mutex;
}

// Returns the slot itself, not a copy, so it must be read or written only while ProfileMutex is
// held.
std::shared_ptr<IBuildProfileConfig>& ProfileSlot() {
  static std::shared_ptr<IBuildProfileConfig> profile;
  return profile;
}

}  // namespace

std::shared_ptr<IBuildProfileConfig> GameConfigSO::BuildProfileConfig() {
  std::lock_guard lock(ProfileMutex());
  auto& slot = ProfileSlot();
  // The file is read under the lock, so concurrent first calls load it once. LoadBakedProfile must
  // not call back into this method, because the mutex is not recursive. A null result is not
  // remembered, and the next call tries the file again.
  if (!slot) slot = LoadBakedProfile();
  return slot;
}

// The answer comes from the shared profile, not from this object, so a configuration loaded from
// another path reports the same store.
EStore GameConfigSO::Store() const {
  auto profile = BuildProfileConfig();
  return profile ? profile->Store() : EStore::GooglePlay;
}

EAppVariant GameConfigSO::AppVariant() const {
  auto profile = BuildProfileConfig();
  return profile ? profile->AppVariant() : EAppVariant::Tarnholt;
}

bool GameConfigSO::TelegramSupportEnabled() const {
  auto profile = BuildProfileConfig();
  return profile ? profile->TelegramSupportEnabled() : true;
}

GameConfigSO GameConfigSO::FromJson(const engine::Json& object, const std::string& where) {
  if (!object.is_object()) return GameConfigSO{};
  // Unknown members, the baked build profile among them, are ignored.
  auto config = ReadKeepingGoodMembers<GameConfigSO>(object, where);
  // Runs after all members are read, because the refusal depends on BuildEnvironment, which may
  // stand anywhere in the file.
  RefuseDeveloperAccessInProd(config);
  return config;
}

std::shared_ptr<GameConfigSO> GameConfigSO::Load() {
  return LoadFrom(SettingsPath());
}

std::shared_ptr<GameConfigSO> GameConfigSO::LoadFrom(const std::string& path) {
  auto root = ReadSettings(path);
  if (!root) return std::make_shared<GameConfigSO>();
  return std::make_shared<GameConfigSO>(FromJson(*root, path));
}

std::shared_ptr<IBuildProfileConfig> GameConfigSO::LoadBakedProfile() {
  auto root = ReadSettings(SettingsPath());
  if (!root) return nullptr;
  auto found = root->find(BuildProfileBakedConfigResourceName);
  // A settings file without the profile gives null without a log line here; the getters above then
  // use their fallbacks.
  if (found == root->end() || !found->is_object()) return nullptr;
  return std::make_shared<BuildProfileBakedConfigSO>(ReadKeepingGoodMembers<BuildProfileBakedConfigSO>(
      *found, SettingsPath() + " " + BuildProfileBakedConfigResourceName));
}

void GameConfigSO::Testing::ResetBuildProfile() {
  std::lock_guard lock(ProfileMutex());
  ProfileSlot().reset();
}

void GameConfigSO::Testing::SetBuildProfile(std::shared_ptr<IBuildProfileConfig> profile) {
  std::lock_guard lock(ProfileMutex());
  // Setting null has the same effect as a reset: the next BuildProfileConfig call reads the
  // settings file.
  ProfileSlot() = std::move(profile);
}

GameConfigProviderInstaller GameConfigProviderInstaller::FromSettings() {
  return GameConfigProviderInstaller(GameConfigSO::Load(), GameConfigSO::BuildProfileConfig());
}

void GameConfigProviderInstaller::InstallBindings(engine::di::Container& container) {
  // Both objects are checked before the first binding, so the container receives either both or
  // neither. Load() always returns an object, but the profile can be null when the settings lack
  // it.
  if (!_config) {
    engine::Log::Error("[GameConfigProviderInstaller]: Config is not assigned");
    return;
  }
  if (!_bakedProfileConfig) {
    engine::Log::Error("[GameConfigProviderInstaller]: Baked profile config is not assigned");
    return;
  }
  container.Bind<GameConfigSO>().FromInstance(_config).AsSingle();
  container.Bind<IBuildProfileConfig>().FromInstance(_bakedProfileConfig).AsSingle();
}
