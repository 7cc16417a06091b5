#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "config/ConfigDataType.h"
#include "config/ERemoteConfigs.h"
#include "config/RemoteConfigLimits.h"
#include "engine/Event.h"

class IEncryption;
class RemoteConfigsSettings;

// Answers configs offline: from the local cache and storage payload files of earlier fetches, else from
// the baked fallbacks of the build. Main thread only; it holds no locks.
class EmbeddedConfigResolver {
 public:
  explicit EmbeddedConfigResolver(std::shared_ptr<IEncryption> encryption, RemoteConfigLimits limits = {});

  // A payload came from a baked fallback.
  engine::Event<> OnBakedFallbackUsed;

  void Configure(std::shared_ptr<RemoteConfigsSettings> settings, std::string badge);
  // From now on nothing is memoized: every read resolves and parses anew.
  void ReleaseCaches();

  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type);
  std::string GetRawConfig(ERemoteConfigs config);
  bool AllConfigsHaveReadablePayload();

  // The payload or empty text, with and without the missing-payload logs.
  std::string GetLocalConfig(ERemoteConfigs config);
  std::string GetLocalConfigOrDefault(ERemoteConfigs config);

  std::optional<std::string> TryResolveConfigPayload(ERemoteConfigs config, bool logErrors);
  // The baked payload in whichever of its three forms the asset holds; empty text when none.
  std::string ResolveBakedFallbackPayload(ERemoteConfigs config);
  bool TryGetUsableBakedPayload(ERemoteConfigs config, std::string& payload);
  bool TryReadStoragePayloadFile(ERemoteConfigs config, std::string_view wrapperJson, std::string& payload);

  // An object with non-empty "Url" and "Hash" (names in any letter case) and nothing after it.
  static bool IsStorageWrapperJson(std::string_view json);
  // Neither blank nor a storage wrapper.
  static bool IsUsableStoragePayload(std::string_view json);

  // The config key with a suffix, and that name in the persistent data folder.
  std::string GetConfigName(ERemoteConfigs config, std::string_view suffix) const;
  std::string GetConfigPath(ERemoteConfigs config, std::string_view suffix) const;

 private:
  std::string LocalConfig(ERemoteConfigs config, bool logErrors);
  std::optional<std::string> BakedOrNone(ERemoteConfigs config);

  std::shared_ptr<IEncryption> _encryption;
  RemoteConfigLimits _limits;
  std::shared_ptr<RemoteConfigsSettings> _settings;
  std::string _badge;
  std::optional<std::unordered_map<ERemoteConfigs, std::optional<std::string>>> _usableBakedPayloads;
  bool _cachesReleased = false;
  std::map<std::pair<ERemoteConfigs, std::type_index>, std::shared_ptr<const void>> _deserializedCache;
};
