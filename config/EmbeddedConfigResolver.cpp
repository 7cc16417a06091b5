/*
 * Finds the text of a config by trying sources in a fixed order and, for typed reads, parses it.
 * GetData and GetRawConfig take an override asset first; below that, TryResolveConfigPayload looks
 * at the cache file, then at the storage payload the cache points to, then at the baked asset.
 * Configure has to run before these reads, since without settings they log an error and answer
 * null or empty text. Two memos, one of baked texts and one of parsed rows, last until the next
 * Configure or ReleaseCaches.
 */
#include "config/EmbeddedConfigResolver.h"

#include "config/BakedPayloadSource.h"
#include "config/LocalConfigFiles.h"
#include "config/RemoteConfigKey.h"
#include "config/RemoteConfigsSettings.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/fs/Path.h"
#include "engine/json/JsonReader.h"
#include "engine/text/Text.h"
#include "playerdata/IEncryption.h"

namespace {

// Member names match as the serializer matches them when it reads the wrapper.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return engine::text::Equals(a, b, engine::text::StringComparison::OrdinalIgnoreCase);
}

std::string ConfigName(ERemoteConfigs config) {
  return engine::Enum::ToString(config);
}

}  // namespace

EmbeddedConfigResolver::EmbeddedConfigResolver(std::shared_ptr<IEncryption> encryption,
                                               RemoteConfigLimits limits)
    : _encryption(std::move(encryption)), _limits(limits) {}

void EmbeddedConfigResolver::Configure(std::shared_ptr<RemoteConfigsSettings> settings, std::string badge) {
  _settings = std::move(settings);
  _badge = std::move(badge);
  // An engaged but empty map means memoizing is on, no map means it is off. A release is final, so
  // a later Configure does not turn it back on.
  if (_cachesReleased)
    _usableBakedPayloads.reset();
  else
    _usableBakedPayloads.emplace();
  // Rows parsed under the old settings or badge may come from other files, so they must not
  // survive the change.
  _deserializedCache.clear();
}

void EmbeddedConfigResolver::ReleaseCaches() {
  _usableBakedPayloads.reset();
  _cachesReleased = true;
  _deserializedCache.clear();
}

std::shared_ptr<const void> EmbeddedConfigResolver::GetData(ERemoteConfigs config,
                                                            const ConfigDataType& type) {
  // Overrides are parsed on each call and bypass the memo, and a parse error passes through to the
  // caller.
  if (const auto asset = _settings ? _settings->GetOverrideConfig(config) : nullptr) {
    engine::Log::Info("Use override config for: " + ConfigName(config));
    return type.Parse(asset->Text());
  }
  // The row type belongs in the key because the stored pointer is untyped: the same config read as
  // another type must not get these rows.
  const auto key = std::make_pair(config, type.Type);
  if (const auto found = _deserializedCache.find(key); found != _deserializedCache.end())
    return found->second;

  const std::string payload = GetLocalConfig(config);
  if (payload.empty()) {
    engine::Log::Error("Error. Not found config for: " + ConfigName(config));
    return nullptr;
  }
  auto parsed = type.Parse(payload);
  // A null parse is not stored, so the next call resolves and parses again.
  if (parsed && !_cachesReleased) _deserializedCache[key] = parsed;
  return parsed;
}

std::string EmbeddedConfigResolver::GetRawConfig(ERemoteConfigs config) {
  if (const auto asset = _settings ? _settings->GetOverrideConfig(config) : nullptr) {
    engine::Log::Info("Use override config for: " + ConfigName(config));
    return asset->Text();
  }
  return GetLocalConfig(config);
}

bool EmbeddedConfigResolver::AllConfigsHaveReadablePayload() {
  if (!_settings) return false;
  for (const ERemoteConfigs config : _settings->AllConfigs()) {
    // Overrides do not count here, and a config answered from its baked asset raises
    // OnBakedFallbackUsed during the check.
    const auto payload = TryResolveConfigPayload(config, false);
    if (!payload || payload->empty()) return false;
  }
  return true;
}

std::string EmbeddedConfigResolver::GetLocalConfig(ERemoteConfigs config) {
  return LocalConfig(config, true);
}

std::string EmbeddedConfigResolver::GetLocalConfigOrDefault(ERemoteConfigs config) {
  return LocalConfig(config, false);
}

std::string EmbeddedConfigResolver::LocalConfig(ERemoteConfigs config, bool logErrors) {
  if (!_settings || !_settings->Contains(config)) {
    // This error is logged whatever logErrors says; the flag only governs the resolution below.
    engine::Log::Error("Error. Config: " + ConfigName(config) + " not setted in RemoteConfigSettings.asset");
    return {};
  }
  return TryResolveConfigPayload(config, logErrors).value_or(std::string());
}

std::optional<std::string> EmbeddedConfigResolver::BakedOrNone(ERemoteConfigs config) {
  std::string baked;
  if (!TryGetUsableBakedPayload(config, baked)) return std::nullopt;
  // Raised for memoized texts too, so listeners hear of each use and not just the first per
  // config.
  OnBakedFallbackUsed.Raise();
  return baked;
}

std::optional<std::string> EmbeddedConfigResolver::TryResolveConfigPayload(ERemoteConfigs config,
                                                                           bool logErrors) {
  const std::string cachePath = GetConfigPath(config, "");
  if (engine::fs::FileExists(cachePath)) {
    const auto cached = LocalConfigFiles::ReadCache(cachePath, config, *_encryption, logErrors);
    if (!cached) return BakedOrNone(config);
    // Without storage the cache file holds the payload itself; with it, the file holds a wrapper
    // that leads to a second file.
    if (!_settings || !_settings->UseStorage(config)) return cached;

    std::string payload;
    if (TryReadStoragePayloadFile(config, *cached, payload)) return payload;
    if (auto baked = BakedOrNone(config)) return baked;
    if (logErrors)
      engine::Log::Warning("[RemoteConfigs] Storage payload missing for " + ConfigName(config) +
                           " (hash file absent or baked fallback is a wrapper, not payload).");
    return std::nullopt;
  }
  if (auto baked = BakedOrNone(config)) return baked;
  if (logErrors) engine::Log::Error("Error. Config file for: " + ConfigName(config) + " not found.");
  return std::nullopt;
}

std::string EmbeddedConfigResolver::ResolveBakedFallbackPayload(ERemoteConfigs config) {
  const auto asset = _settings ? _settings->GetBakedFallbackAsset(config) : nullptr;
  if (!asset) return {};
  return BakedPayloadSource::ResolvePayload(asset->Bytes(), *_encryption, _limits.MaxPayloadBytes, config);
}

bool EmbeddedConfigResolver::TryGetUsableBakedPayload(ERemoteConfigs config, std::string& payload) {
  payload.clear();
  if (_usableBakedPayloads) {
    // An entry without a value records that the baked asset was tried and is unusable, so it is
    // not decoded again.
    if (const auto found = _usableBakedPayloads->find(config); found != _usableBakedPayloads->end()) {
      if (!found->second) return false;
      payload = *found->second;
      return true;
    }
  }
  std::optional<std::string> usable;
  std::string resolved = ResolveBakedFallbackPayload(config);
  if (IsUsableStoragePayload(resolved)) usable = std::move(resolved);
  // Stored as a copy before the move below empties the local text.
  if (_usableBakedPayloads) (*_usableBakedPayloads)[config] = usable;
  if (!usable) return false;
  payload = std::move(*usable);
  return true;
}

bool EmbeddedConfigResolver::TryReadStoragePayloadFile(ERemoteConfigs config, std::string_view wrapperJson,
                                                       std::string& payload) {
  return LocalConfigFiles::TryReadStoragePayloadFile(engine::Application::PersistentDataPath(), _badge,
                                                     config, wrapperJson, *_encryption,
                                                     &IsUsableStoragePayload, payload);
}

bool EmbeddedConfigResolver::IsStorageWrapperJson(std::string_view json) {
  if (engine::text::IsNullOrWhiteSpace(json)) return false;
  try {
    engine::json::JsonReader reader(json);
    if (!reader.Read() || reader.Token() != engine::json::JsonToken::StartObject) return false;
    bool url = false;
    bool hash = false;
    bool closed = false;
    while (reader.Read()) {
      if (reader.Token() == engine::json::JsonToken::EndObject && reader.Depth() == 0) {
        closed = true;
        break;
      }
      if (reader.Token() != engine::json::JsonToken::PropertyName) return false;
      const std::string name(reader.Value());
      if (!reader.Read()) return false;
      const auto token = reader.Token();
      // Nested values are stepped over whole, so the inner name in {"Meta":{"Url":"a"}} does not
      // count and the loop sees only names of the outer object.
      if (token == engine::json::JsonToken::StartObject || token == engine::json::JsonToken::StartArray) {
        reader.Skip();
        continue;
      }
      const bool filled = !reader.Value().empty();
      // A repeated name overwrites the flag: {"Url":"a","Url":"","Hash":"b"} ends with url false
      // and is no wrapper.
      if (EqualsIgnoreCase(name, "Url")) url = filled;
      if (EqualsIgnoreCase(name, "Hash")) hash = filled;
    }
    if (!closed) return false;
    // Anything after the object, even a second value, makes the reader fail or report another token.
    if (reader.Read()) return false;
    return url && hash;
  } catch (...) {
    return false;
  }
}

// Malformed text counts as usable, since it is no wrapper; a JSON error shows up only when the
// rows are parsed. For example, [] passes, while {"url":"a","HASH":"b"} does not.
bool EmbeddedConfigResolver::IsUsableStoragePayload(std::string_view json) {
  return !engine::text::IsNullOrWhiteSpace(json) && !IsStorageWrapperJson(json);
}

std::string EmbeddedConfigResolver::GetConfigName(ERemoteConfigs config, std::string_view suffix) const {
  return RemoteConfigKey::Build(_badge, config, suffix);
}

std::string EmbeddedConfigResolver::GetConfigPath(ERemoteConfigs config, std::string_view suffix) const {
  return engine::fs::Combine(engine::Application::PersistentDataPath(), GetConfigName(config, suffix));
}
