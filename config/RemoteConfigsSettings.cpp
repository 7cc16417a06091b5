/*
 * Holds the lists that say which configs exist and answers lookups over them by linear search.
 * LoadBaked fills only the plain list and the baked fallbacks, so in settings it has just made no
 * config uses storage, an override or a snapshot. Except for AllConfigs, which caches its result,
 * the queries read the lists as they are at the time of the call.
 */
#include "config/RemoteConfigsSettings.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"

namespace {

bool Has(const std::vector<ERemoteConfigs>& list, ERemoteConfigs config) {
  return std::find(list.begin(), list.end(), config) != list.end();
}

}  // namespace

std::shared_ptr<RemoteConfigsSettings> RemoteConfigsSettings::LoadBaked(const std::string& folder) {
  auto settings = std::make_shared<RemoteConfigsSettings>();
  for (const ERemoteConfigs config : engine::Enum::GetValues<ERemoteConfigs>()) {
    // Listed even without a baked file: the config then exists, but GetBakedFallbackAsset gives
    // null for it.
    settings->_remoteConfigs.push_back(config);
    const std::string path = engine::fs::Combine(folder, engine::Enum::ToString(config) + ".json");
    if (engine::fs::FileExists(path))
      settings->_bakedFallbacks.push_back({config, ConfigAsset::FromFile(path)});
  }
  // The reverse check: the loop above goes from ids to files and would pass over a misnamed file
  // in silence.
  if (engine::fs::DirectoryExists(folder)) {
    for (const std::string& path : engine::fs::GetFiles(folder, "*.json")) {
      if (!engine::Enum::TryParse<ERemoteConfigs>(engine::fs::GetFileNameWithoutExtension(path)))
        engine::Log::Warning("[RemoteConfigsSettings] " + path + " names no config id; ignored");
    }
  }
  return settings;
}

std::shared_ptr<RemoteConfigsSettings> RemoteConfigsSettings::LoadBuild() {
  return LoadBaked(engine::fs::Combine(engine::Application::AppDataPath(), kBakedFolderName));
}

const std::vector<ERemoteConfigs>& RemoteConfigsSettings::AllConfigs() const {
  // Runs once even when several threads ask first together. Storage {X, Y} and plain {Y, Z} give
  // X, Y, Z. The returned reference lives as long as the settings.
  std::call_once(_allConfigsOnce, [this] {
    for (const auto* list : {&_storageConfigs, &_remoteConfigs})
      for (const ERemoteConfigs config : *list)
        if (!Has(_allConfigsCache, config)) _allConfigsCache.push_back(config);
  });
  return _allConfigsCache;
}

// A config in both lists counts as a storage config.
bool RemoteConfigsSettings::UseStorage(ERemoteConfigs config) const {
  return Has(_storageConfigs, config);
}

bool RemoteConfigsSettings::Contains(ERemoteConfigs config) const {
  return Has(_storageConfigs, config) || Has(_remoteConfigs, config);
}

// The first matching record decides: if its asset is null, the result is null and later records
// are not tried.
std::shared_ptr<const ConfigAsset> RemoteConfigsSettings::GetOverrideConfig(ERemoteConfigs config) const {
  for (const auto& record : _overrideConfigs)
    if (record.RemoteConfig == config) return record.TextAsset;
  return nullptr;
}

std::shared_ptr<const ConfigAsset> RemoteConfigsSettings::GetBakedFallbackAsset(ERemoteConfigs config) const {
  for (const auto& record : _bakedFallbacks)
    if (record.RemoteConfig == config) return record.Json;
  return nullptr;
}

void RemoteConfigsSettings::ValidateNoOverlap() const {
  std::vector<std::string> shared;
  for (const ERemoteConfigs config : _storageConfigs)
    if (Has(_remoteConfigs, config)) {
      std::string name = engine::Enum::ToString(config);
      // A config repeated in the storage list is named and counted once.
      if (std::find(shared.begin(), shared.end(), name) == shared.end()) shared.push_back(std::move(name));
    }
  if (!shared.empty()) {
    // The message gives the number of shared configs and their names and asks to remove them from
    // one of the lists. The lists themselves are not changed.
    engine::Log::Error(fmt::format(
        "[RemoteConfigsSettings] Обнаружены пересечения ({0}): {1}. Уберите конфиги из одного из списков.",
        shared.size(), fmt::join(shared, ", ")));
  } else {
    // These are plain list sizes, so repeated entries count each time.
    engine::Log::Info(fmt::format("[RemoteConfigsSettings] Пересечений нет. Storage: {0}, Remote: {1}",
                                  _storageConfigs.size(), _remoteConfigs.size()));
  }
}
