#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the special offers of the legacy single-file save: "specialOffers" (the active offers, kept when
// it is a non-empty list), "notEnoughOfferStreak", "_isStarterPackOferred" and "lastNotEnoughOffer" (a date
// text of any culture, taken as UTC). A missing or unreadable value gives the new model's value: an empty
// list, 0, false, the earliest date-time.
class SpecialOffersMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, const engine::Json& legacyData) override;
};
