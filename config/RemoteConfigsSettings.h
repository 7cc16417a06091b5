#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ERemoteConfigs.h"

// A developer override: this text is used instead of the config's payload.
struct OverrideRemoteConfig {
  ERemoteConfigs RemoteConfig = ERemoteConfigs::Misc;
  std::shared_ptr<const ConfigAsset> TextAsset;
};

// A payload embedded in the build: plain JSON, Base64 AES text or AES(gzip(JSON)) bytes.
struct BakedRemoteConfigFallback {
  ERemoteConfigs RemoteConfig = ERemoteConfigs::Misc;
  std::shared_ptr<const ConfigAsset> Json;
};

// A binary snapshot embedded in the build, for the row type named by its type tag.
struct BakedConfigSnapshot {
  ERemoteConfigs RemoteConfig = ERemoteConfigs::Misc;
  std::string TypeTag;
  std::shared_ptr<const ConfigAsset> Snapshot;
};

// Which configs exist and where their payloads come from. Its lists are build data.
class RemoteConfigsSettings {
 public:
  // The folder of the shipped baked tables, in the app's data folder.
  static constexpr const char* kBakedFolderName = "config";

  // Storage configs: the remote value is a storage wrapper and the payload comes from file storage.
  std::vector<ERemoteConfigs> _storageConfigs;
  // Plain configs: the remote value is the payload.
  std::vector<ERemoteConfigs> _remoteConfigs;
  std::vector<OverrideRemoteConfig> _overrideConfigs;
  std::vector<BakedRemoteConfigFallback> _bakedFallbacks;
  std::vector<BakedConfigSnapshot> _bakedSnapshots;

  // The build's settings: every config id as a plain config, each with the baked fallback
  // <folder>/<member name>.json when that file exists.
  static std::shared_ptr<RemoteConfigsSettings> LoadBaked(const std::string& folder);
  // LoadBaked over <AppDataPath>/config.
  static std::shared_ptr<RemoteConfigsSettings> LoadBuild();

  const std::vector<ERemoteConfigs>& StorageConfigs() const { return _storageConfigs; }
  const std::vector<ERemoteConfigs>& RemoteConfigs() const { return _remoteConfigs; }
  const std::vector<OverrideRemoteConfig>& OverrideConfigs() const { return _overrideConfigs; }
  const std::vector<BakedConfigSnapshot>& BakedSnapshots() const { return _bakedSnapshots; }

  // The storage configs, then the plain ones, each once (first occurrence kept). Built on first use and
  // kept: later edits of the two lists are not seen.
  const std::vector<ERemoteConfigs>& AllConfigs() const;
  bool UseStorage(ERemoteConfigs config) const;
  // A config in neither list is not set and has no payload at all.
  bool Contains(ERemoteConfigs config) const;
  // The first override's text asset for the config, or null.
  std::shared_ptr<const ConfigAsset> GetOverrideConfig(ERemoteConfigs config) const;
  // The first baked fallback's asset for the config, or null.
  std::shared_ptr<const ConfigAsset> GetBakedFallbackAsset(ERemoteConfigs config) const;
  // A check for whoever edits the lists: logs the configs that are in both.
  void ValidateNoOverlap() const;

 private:
  mutable std::once_flag _allConfigsOnce;
  mutable std::vector<ERemoteConfigs> _allConfigsCache;
};
