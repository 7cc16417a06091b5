#pragma once

#include "engine/collections/Version.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/IJsonStorageDataProvider.h"
#include "playerdata/ModelType.h"

// Rewrites the JSON document of one model type from any older version to ToVersion, before the document
// is read into its model.
class IPlayerDataMigration {
 public:
  virtual ~IPlayerDataMigration() = default;

  // The version the migration produces.
  virtual engine::Version ToVersion() const { return engine::Version(1, 37, 0); }
  virtual ModelType DataType() const = 0;
  // `data` is a private copy of the model's current document; the result (that object changed, or a new
  // one) becomes the document, with its "Version" set to ToVersion by the caller.
  virtual engine::Json Migrate(engine::Json data, IJsonStorageDataProvider& provider) = 0;
};

// A migration that also reads the documents of other models; dataProvider is set before each Migrate.
class AbstractCrossModelMigration : public IPlayerDataMigration {
 public:
  engine::Version ToVersion() const override = 0;
  ModelType DataType() const override = 0;
  engine::Json Migrate(engine::Json data, IJsonStorageDataProvider& provider) override = 0;

  void SetModelsProvider(IJsonStorageDataProvider* provider) { dataProvider = provider; }

 protected:
  IJsonStorageDataProvider* dataProvider = nullptr;
};
