#include "content/RemoteAssetsManager.h"

#include <fmt/format.h>

#include <exception>

#include "content/ContentCatalog.h"
#include "content/ContentSystem.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "startup/foundation/StartupBlackBox.h"

engine::Task<std::vector<std::string>> RemoteAssetsManager::GetUnresolvedLabelsAsync(
    std::vector<std::string> labels) {
  std::vector<std::string> unresolved;
  const auto& catalog = ContentCatalog::Current();
  for (auto& label : labels)
    if (!catalog.HasLabel(label)) unresolved.push_back(std::move(label));
  co_return unresolved;
}

bool RemoteAssetsManager::IsGroupLoaded(const std::vector<std::string>& labels) const {
  if (labels.empty()) return false;
  for (const auto& label : labels)
    if (!loadedGroups_.contains(label)) return false;
  return true;
}

engine::Task<> RemoteAssetsManager::LoadGroupAsync(std::string label) {
  if (loadedGroups_.contains(label)) co_return;
  co_await engine::NextFrame();
  if (!ContentCatalog::Current().HasLabel(label))
    throw engine::KeyNotFound(fmt::format("No content group '{}' in the content catalogue.", label));
  if (loadedGroups_.insert(label).second) OnGroupLoaded.Raise(label);
}

engine::Task<std::shared_ptr<engine::Object>> IRemoteAssetsManager::LoadDataAsync(AssetReference, bool,
                                                                                    DataAssetReader) {
  co_return nullptr;
}

void RemoteAssetsManager::ReportFailedLoad(const std::string& key, bool quietFailure, const std::string& failure) {
  if (quietFailure) {
    engine::Log::Warning(fmt::format("Failed to load asset '{}' (will retry): {}", key, failure));
  } else {
    StartupBlackBox::Record("asset_load_failed", key);
    engine::Log::Error(fmt::format("Failed to load asset '{}': {}", key, failure));
  }
}

engine::Task<engine::Template> RemoteAssetsManager::LoadAssetAsync(AssetReference reference,
                                                                   bool quietFailure) {
  if (auto it = cache_.find(reference.RuntimeKey); it != cache_.end() && it->second.asset.IsValid()) {
    ++it->second.references;
    co_return it->second.asset;
  }
  std::string failure;
  try {
    engine::Template loaded = co_await ContentSystem::LoadTemplateAsync(reference);
    // Another load of the same key may have finished while this one ran: share its entry.
    auto& entry = cache_[reference.RuntimeKey];
    if (!entry.asset.IsValid()) entry.asset = loaded;
    ++entry.references;
    co_return entry.asset;
  } catch (const std::exception& e) {
    failure = engine::ExceptionFullText(e);
  }
  ReportFailedLoad(reference.RuntimeKey, quietFailure, failure);
  co_return engine::Template();
}

engine::Task<std::shared_ptr<engine::Object>> RemoteAssetsManager::LoadDataAsync(AssetReference reference,
                                                                                 bool quietFailure,
                                                                                 DataAssetReader read) {
  if (reference.RuntimeKey.empty()) {
    engine::Log::Error("ArgumentNullException(reference)");
    co_return nullptr;
  }
  if (auto it = cache_.find(reference.RuntimeKey); it != cache_.end() && it->second.data) {
    ++it->second.references;
    co_return it->second.data;
  }
  std::string failure;
  try {
    engine::Task<std::shared_ptr<const engine::Json>> load = ContentSystem::LoadDataAsync(reference);
    const std::shared_ptr<const engine::Json> content = co_await load;
    // Another load of the same key may have finished while this one ran: share its asset.
    if (auto it = cache_.find(reference.RuntimeKey); it != cache_.end() && it->second.data) {
      ++it->second.references;
      co_return it->second.data;
    }
    std::shared_ptr<engine::Object> made = read ? read(*content) : nullptr;
    if (!made) throw engine::InvalidData("its reader made no asset of the content");
    auto& entry = cache_[reference.RuntimeKey];
    entry.data = std::move(made);
    ++entry.references;
    co_return entry.data;
  } catch (const std::exception& e) {
    failure = engine::ExceptionFullText(e);
  }
  ReportFailedLoad(reference.RuntimeKey, quietFailure, failure);
  co_return nullptr;
}

void RemoteAssetsManager::ReleaseAsset(const AssetReference& reference) {
  auto it = cache_.find(reference.RuntimeKey);
  if (it == cache_.end()) return;
  if (--it->second.references > 0) return;
  const std::shared_ptr<engine::Object> data = std::move(it->second.data);
  cache_.erase(it);
  engine::Object::DestroyImmediate(data.get());
}

void RemoteAssetsManager::ReleaseGroup(const std::string& label) {
  loadedGroups_.erase(label);
}

int RemoteAssetsManager::ReferenceCount(const std::string& key) const {
  auto it = cache_.find(key);
  return it == cache_.end() ? 0 : it->second.references;
}
