#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/IPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the shop's per-row state and subscription buy dates of the legacy single-file save.
class ShopMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, const engine::Json& legacyData) override;
};

// Makes the end dates per product an object, and brings in the premium end dates the web-store model kept
// for products not listed yet, so they count towards premium.
class ShopMigration_1_41_0 final : public IPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<IPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 41, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, IJsonStorageDataProvider& provider) override;
};

// The 1.41.0 step over the web-store model's document, when there is one: its end dates are copied into
// `data` for the products `data` does not list yet.
engine::Json MigrateShopTo_1_41_0(engine::Json data, const engine::Json* webStoreModel);
