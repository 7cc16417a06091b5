/*
 * Holds model documents by type while migrations read and replace them: documents come in by move,
 * are looked up or copied out, and go back through ApplyTo or MoveTo.
 */
#include "playerdata/StorageModelsCache.h"

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "playerdata/PlayerDataMigrationRunner.h"

namespace {

void LogNotFound(const ModelType& modelType) {
  engine::Log::Error("Model for type " + modelType.FullName() + " not found!");
}

}  // namespace

StorageModelsCache::StorageModelsCache(ModelsData models) { UpdateModels(std::move(models)); }

StorageModelsCache::~StorageModelsCache() = default;

void StorageModelsCache::Dispose() { models.Clear(); }

const engine::Json* StorageModelsCache::Find(const ModelType& modelType) const {
  return models.Find(modelType);
}

bool StorageModelsCache::ContainsModel(const ModelType& modelType) const {
  return models.ContainsKey(modelType);
}

std::optional<engine::Json> StorageModelsCache::GetJsonDataCopy(const ModelType& modelType) const {
  const engine::Json* document = models.Find(modelType);
  if (!document) {
    LogNotFound(modelType);
    return std::nullopt;
  }
  return *document;
}

engine::Version StorageModelsCache::GetModelVersion(const ModelType& modelType) const {
  const engine::Json* document = models.Find(modelType);
  if (!document) {
    LogNotFound(modelType);
    // A missing document reports 0.0.0, and only the log line tells it from a document at that
    // version; ContainsModel answers the question directly.
    return engine::Version(0, 0, 0);
  }
  return PlayerDataMigrationRunner::ReadDocumentVersion(*document);
}

void StorageModelsCache::UpdateModels(ModelsData updated) {
  // Merges by type: documents of types not in `updated` stay as they are.
  for (auto& [type, document] : updated) models.Set(type, std::move(document));
}

void StorageModelsCache::ApplyTo(ModelsData& target) const {
  // Copies, unlike MoveTo, so the cache can still be read afterwards.
  for (const auto& [type, document] : models) target.Set(type, document);
}

void StorageModelsCache::MoveTo(ModelsData& target) {
  for (auto& [type, document] : models) target.Set(type, std::move(document));
  // Drops the entries, whose documents have been moved from.
  models.Clear();
}
