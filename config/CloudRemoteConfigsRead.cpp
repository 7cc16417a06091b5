#include "config/CloudRemoteConfigsCore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "config/BakedPayloadSource.h"
#include "config/BinaryConfigSnapshotStore.h"
#include "config/LocalConfigFiles.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/fs/File.h"
#include "engine/task/Task.h"
#include "engine/task/Worker.h"
#include "playerdata/IEncryption.h"

// --- Payload resolution (any thread) ---

std::string CloudRemoteConfigs::Core::GetLocalConfig(const Captured& captured, ERemoteConfigs config,
                                                     bool logErrors) {
  if (!captured.settings || !captured.settings->Contains(config)) {
    engine::Log::Error("Error. Config: " + Name(config) + " not setted in RemoteConfigSettings.asset");
    return {};
  }
  return TryResolveConfigPayload(captured, config, logErrors).value_or(std::string());
}

std::optional<std::string> CloudRemoteConfigs::Core::TryResolveConfigPayload(const Captured& captured,
                                                                             ERemoteConfigs config,
                                                                             bool logErrors) {
  {
    std::lock_guard lock(_payloadCacheLock);
    if (const auto found = _payloadCache.find(config); found != _payloadCache.end()) return found->second;
  }
  auto payload = ResolveUncached(captured, config, logErrors);
  if (payload) {
    std::lock_guard lock(_payloadCacheLock);
    _payloadCache[config] = *payload;
  }
  return payload;
}

std::optional<std::string> CloudRemoteConfigs::Core::ResolveUncached(const Captured& captured,
                                                                     ERemoteConfigs config, bool logErrors) {
  const std::string cachePath = captured.PathOf(captured.Key(config));
  if (!engine::fs::FileExists(cachePath)) {
    if (auto baked = UsableBakedPayload(captured, config)) return baked;
    if (logErrors) engine::Log::Error("Error. Config file for: " + Name(config) + " not found.");
    return std::nullopt;
  }
  const auto cached = LocalConfigFiles::ReadCache(cachePath, config, *encryption, logErrors);
  if (!cached) return UsableBakedPayload(captured, config);
  if (!captured.settings || !captured.settings->UseStorage(config)) return cached;

  std::string payload;
  if (LocalConfigFiles::TryReadStoragePayloadFile(captured.root, captured.badge, config, *cached,
                                                  *encryption, &IsUsablePayload, payload))
    return payload;
  if (auto baked = UsableBakedPayload(captured, config)) return baked;
  if (logErrors)
    engine::Log::Warning("[RemoteConfigs] Storage payload missing for " + Name(config) +
                         " (hash file absent or baked fallback is a wrapper, not payload).");
  return std::nullopt;
}

std::optional<std::string> CloudRemoteConfigs::Core::UsableBakedPayload(const Captured& captured,
                                                                        ERemoteConfigs config) {
  const auto found = captured.bakedPayloadSources.find(config);
  if (found == captured.bakedPayloadSources.end()) return std::nullopt;
  std::string baked =
      BakedPayloadSource::ResolvePayload(found->second->Bytes(), *encryption, _limits.MaxPayloadBytes, config);
  if (!IsUsablePayload(baked)) return std::nullopt;
  NotifyBakedFallbackUsed();
  return baked;
}

// --- Parsed tables (any thread) ---

std::shared_ptr<const void> CloudRemoteConfigs::Core::GetData(ERemoteConfigs config,
                                                              const ConfigDataType& type) {
  NoteTableType(config, type);
  const auto captured = Snapshot();
  if (const auto found = captured->overridePayloads.find(config);
      found != captured->overridePayloads.end()) {
    engine::Log::Info("Use override config for: " + Name(config));
    return type.Parse(found->second);
  }
  const auto key = std::make_pair(config, type.Type);
  std::shared_ptr<ParseEntry> entry;
  {
    std::lock_guard lock(_dataCacheLock);
    auto& slot = _dataCache[key];
    if (!slot) slot = std::make_shared<ParseEntry>();
    entry = slot;
  }
  auto value = entry->Get([&] { return DeserializeConfig(*captured, config, type); });
  if (value) return value;
  std::lock_guard lock(_dataCacheLock);
  if (const auto found = _dataCache.find(key); found != _dataCache.end() && found->second == entry)
    _dataCache.erase(found);
  return nullptr;
}

std::shared_ptr<const void> CloudRemoteConfigs::Core::DeserializeConfig(const Captured& captured,
                                                                        ERemoteConfigs config,
                                                                        const ConfigDataType& type) {
  const std::string payload = GetLocalConfig(captured, config, true);
  if (payload.empty()) {
    engine::Log::Error("Error. Not found config for: " + Name(config));
    return nullptr;
  }
  const auto codec = _snapshots ? _snapshots->TryGetCodec(type.Type) : nullptr;
  if (!codec) return type.Parse(payload);

  const std::string& typeTag = type.TypeTag;
  const std::string fileName = BinaryConfigSnapshotStore::BuildFileName(captured.Key(config), type);
  const std::string path = captured.PathOf(fileName);
  const std::int64_t hash = BinaryConfigSnapshotStore::ComputeHash(payload);
  if (auto rows = _snapshots->TryRead(path, *codec, hash)) return rows;
  if (const auto baked = captured.bakedSnapshotSources.find({config, typeTag});
      baked != captured.bakedSnapshotSources.end()) {
    if (auto rows = _snapshots->TryDecode(baked->second->Bytes(), *codec, hash)) return rows;
  }
  auto parsed = type.Parse(payload);
  if (!parsed) return nullptr;
  WriteSnapshot(codec, path, hash, parsed, captured.root, RemoteConfigKey::ConfigTag(config), typeTag,
                fileName);
  return parsed;
}

void CloudRemoteConfigs::Core::WriteSnapshot(std::shared_ptr<IBinaryConfigCodec> codec, std::string path,
                                             std::int64_t hash, std::shared_ptr<const void> rows,
                                             std::string root, std::string configTag, std::string typeTag,
                                             std::string fileName) {
  auto write = [snapshots = _snapshots, codec = std::move(codec), path = std::move(path), hash,
                rows = std::move(rows), root = std::move(root), configTag = std::move(configTag),
                typeTag = std::move(typeTag), fileName = std::move(fileName)] {
    snapshots->Write(path, *codec, hash, rows.get());
    snapshots->DeleteStale(root, configTag, typeTag, fileName);
  };
  if (engine::MainThread::IsMainThread())
    engine::RunOnWorker(std::move(write)).Forget();
  else
    write();  // already off the main thread
}
