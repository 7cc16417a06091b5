#pragma once

#include <optional>
#include <string_view>

#include "core/EItemType.h"
#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/IPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// The products older versions sold, with the price type and the price of each, so that their purchase
// counts can be turned into totals and history entries.
struct LegacyProduct {
  EItemType PriceType = EItemType::None;
  std::optional<float> PriceUSD;
  std::optional<float> PriceValue;
};
// Exact, case-sensitive ids; nothing for an id older versions did not sell.
std::optional<LegacyProduct> FindLegacyProduct(std::string_view id);

// Imports the purchases of the legacy single-file save: its "productPurchases" as they stand and its
// "totalSpentPurchases", or, without those, the totals worked out from the purchase counts.
class PurchasesMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, const engine::Json& legacyData) override;
};

// Turns the per-product purchase counts into one history entry per store purchase; other products leave
// the history. An entry without a readable time is stamped with the migration's time.
class PurchasesMigration_1_37_0 final : public IPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<IPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 37, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, IJsonStorageDataProvider& provider) override;
};
