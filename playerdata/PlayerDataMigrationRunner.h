#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/collections/OrderedDictionary.h"
#include "engine/collections/Version.h"
#include "engine/json/Json.h"
#include "playerdata/IPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// The versioned migrations of the storage controller's load: which model documents are older than their
// newest migration, and the pass that raises them, in ascending order of target version, on the load's
// JSON documents. Versions compare numerically component by component ("1.100.0" is newer than "1.43.0"),
// so a document is never migrated down. Main thread only.
class PlayerDataMigrationRunner {
 public:
  using MigrationList = std::vector<std::shared_ptr<IPlayerDataMigration>>;

  // Migrations in injection order; that order decides the order within one target version.
  explicit PlayerDataMigrationRunner(MigrationList migrations);

  const MigrationList& Migrations() const { return migrations; }
  // The highest ToVersion of each model type that has migrations, in order of first appearance.
  const engine::OrderedDictionary<ModelType, engine::Version>& MigrationsMaxVersions() const {
    return migrationsMaxVersions;
  }
  bool HasMigrations(const ModelType& modelType) const {
    return migrationsMaxVersions.ContainsKey(modelType);
  }

  // The document's "Version" text as a version; nothing when it is missing, not a text or does not parse.
  static std::optional<engine::Version> TryReadDocumentVersion(const engine::Json& document);
  // The same, with FormatError "Version отсутствует или не парсится, миграции невозможны" for nothing.
  static engine::Version ReadDocumentVersion(const engine::Json& document);

  // The version of the model's shape in this build: the highest of its migrations' targets and its default
  // document's "Version"; nothing for a model that carries no version.
  std::optional<engine::Version> OwnVersion(const ModelType& modelType) const;

  // The model types whose document is older than their newest migration. A type without a document is
  // skipped with a warning; a document newer than the build's own model is left alone with a warning.
  // FormatError for a document without a parseable "Version".
  ModelTypeSet CheckIfNeedMigration(const ModelsData& allModelsData) const;

  // Runs the migrations of `typesToMigrate` over `allModelsData` and adds those types to `unsavedModels`.
  // Each target version V is one group: its migrations see the documents as they were before the group,
  // skip documents already at V or higher, and their results get "Version" = V. A migration's failure, a
  // second result for one model in one group, or a document without a parseable "Version" ends the pass
  // with the error; the documents then stand as far as the pass got.
  void MigrateModelsData(ModelsData& allModelsData, const ModelTypeSet& typesToMigrate,
                         ModelTypeSet& unsavedModels) const;

 private:
  MigrationList migrations;
  engine::OrderedDictionary<ModelType, engine::Version> migrationsMaxVersions;
};
