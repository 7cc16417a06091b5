/*
 * Finds the documents that lag behind their migrations and raises them group by group. The
 * constructor records the highest target per model type, CheckIfNeedMigration compares each
 * document with it, and MigrateModelsData runs the chosen types' migrations through a temporary
 * cache. The documents are moved into that cache and moved back on success and on failure alike,
 * so the caller's container is not left empty when a migration throws.
 */
#include "playerdata/PlayerDataMigrationRunner.h"

#include <map>
#include <string>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "playerdata/StorageModelsCache.h"

PlayerDataMigrationRunner::PlayerDataMigrationRunner(MigrationList migrations)
    : migrations(std::move(migrations)) {
  for (const auto& migration : this->migrations) {
    if (!migration) throw engine::ArgumentNull("migrations");
    const engine::Version target = migration->ToVersion();
    engine::Version& highest = migrationsMaxVersions.GetOrAdd(migration->DataType());
    // Keeps the maximum whatever the injection order: targets 1.10.0 and then 1.2.0 for one type
    // leave 1.10.0.
    if (highest < target) highest = target;
  }
}

std::optional<engine::Version> PlayerDataMigrationRunner::TryReadDocumentVersion(
    const engine::Json& document) {
  const engine::Json* version = engine::json::Find(document, "Version");
  if (!version || !version->is_string()) return std::nullopt;
  return engine::Version::TryParse(version->get_ref<const std::string&>());
}

engine::Version PlayerDataMigrationRunner::ReadDocumentVersion(const engine::Json& document) {
  if (auto version = TryReadDocumentVersion(document)) return *version;
  throw engine::FormatError("Version отсутствует или не парсится, миграции невозможны");
}

std::optional<engine::Version> PlayerDataMigrationRunner::OwnVersion(const ModelType& modelType) const {
  std::optional<engine::Version> own = TryReadDocumentVersion(modelType.DefaultDocument());
  // With migrations up to 1.4.0, a default document at 1.5.0 gives 1.5.0, while one at 1.3.0 or
  // without a "Version" gives 1.4.0.
  if (const engine::Version* highest = migrationsMaxVersions.Find(modelType); highest && (!own || *own < *highest))
    own = *highest;
  return own;
}

namespace {

// The cache lives for one pass only, so a cross-model migration holds it only during its own call.
engine::Json RunMigration(IPlayerDataMigration& migration, engine::Json document, StorageModelsCache& cache) {
  auto* crossModel = dynamic_cast<AbstractCrossModelMigration*>(&migration);
  if (!crossModel) return migration.Migrate(std::move(document), cache);
  struct Reset {
    AbstractCrossModelMigration* migration;
    // Runs on an exception as well, so the migration object, which lives on in the runner, is not
    // left pointing at a cache that is about to be destroyed.
    ~Reset() { migration->SetModelsProvider(nullptr); }
  } reset{crossModel};
  crossModel->SetModelsProvider(&cache);
  return crossModel->Migrate(std::move(document), cache);
}

}  // namespace

ModelTypeSet PlayerDataMigrationRunner::CheckIfNeedMigration(const ModelsData& allModelsData) const {
  ModelTypeSet needMigration;
  for (const auto& [type, highest] : migrationsMaxVersions) {
    const engine::Json* document = allModelsData.Find(type);
    if (!document) {
      engine::Log::Warning("CheckIfNeedMigration: model data not found for type " + type.Name() +
                           ", skipping migration check");
      continue;
    }
    const engine::Version version = ReadDocumentVersion(*document);
    if (version < highest) {
      needMigration.Add(type);
      continue;
    }
    // Written by a newer build (a cloud copy from another device, a rolled-back install): no migration
    // runs on it and its "Version" stays, but say so, since this build cannot know its newer members.
    engine::Version current = highest;
    // A default document may be ahead of the last migration. With a highest target of 1.4.0 and a
    // default at 1.5.0, a saved 1.5.0 is current and gives no warning, while 1.6.0 does.
    if (const auto own = TryReadDocumentVersion(type.DefaultDocument()); own && current < *own)
      current = *own;
    if (current < version) {
      engine::Log::Warning("CheckIfNeedMigration: model " + type.Name() + " is at version " +
                           version.ToString() + ", newer than " + current.ToString() +
                           " of this build; left as it is");
    }
  }
  return needMigration;
}

void PlayerDataMigrationRunner::MigrateModelsData(ModelsData& allModelsData,
                                                  const ModelTypeSet& typesToMigrate,
                                                  ModelTypeSet& unsavedModels) const {
  // Every model's document, not only those that migrate: cross-model migrations read the others.
  StorageModelsCache cache(std::move(allModelsData));
  allModelsData.Clear();

  // std::map iterates its keys in ascending order, which puts the lower targets first; within a
  // group, push_back keeps the injection order.
  std::map<engine::Version, std::vector<IPlayerDataMigration*>> groups;
  for (const auto& migration : migrations) {
    if (typesToMigrate.Contains(migration->DataType()))
      groups[migration->ToVersion()].push_back(migration.get());
  }
  // Marked before the first migration runs, so the types count as unsaved even when the pass ends
  // early with an error.
  unsavedModels.UnionWith(typesToMigrate);

  try {
    for (const auto& [target, group] : groups) {
      ModelsData results;
      for (IPlayerDataMigration* migration : group) {
        const ModelType type = migration->DataType();
        const engine::Json* document = cache.Find(type);
        if (!document) {
          engine::Log::Error("PlayerDataStorageController: models cache doesn't contain model " +
                             type.FullName() + "!");
          continue;
        }
        // The version is read from the cache, so it includes what earlier groups did. A document
        // at 1.2.0 skips a migration to 1.1.0, then takes the one to 1.3.0.
        if (cache.GetModelVersion(type) >= target) continue;

        // The migration gets its own copy, because the cached document has to stay unchanged for
        // the rest of the group.
        engine::Json migrated = RunMigration(*migration, engine::Json(*document), cache);

        if (!migrated.is_object()) {
          throw engine::InvalidOperation("The migration of " + type.FullName() + " to " + target.ToString() +
                                         " returned no JSON object.");
        }
        // Stamped here whatever the migration wrote itself; later groups and the next load rely on
        // this value to skip finished steps.
        migrated["Version"] = target.ToString();
        // Two migrations of one model to the same target both start from the old document, so
        // keeping either result would lose the other's work; the pass stops instead.
        if (!results.TryAdd(type, std::move(migrated))) {
          throw engine::ArgumentError("An item with the same key has already been added. Key: " +
                                      type.FullName());
        }
      }
      // Visible to the other migrations only from the next group on.
      cache.UpdateModels(std::move(results));
    }
  } catch (...) {
    cache.MoveTo(allModelsData);
    throw;
  }
  cache.MoveTo(allModelsData);
}
