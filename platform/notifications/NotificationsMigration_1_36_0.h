#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the notifications the legacy single-file save kept: "lastNotificationTime" (a date text in the
// current culture), "notificationsThisDay" and "notificationsSent". A key that is missing, or a value
// that is no date, number or list, gives the new model's value (the minimum date, 0, an empty list) with a
// warning, so a damaged legacy entry never makes the model unreadable.
class NotificationsMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json current, const engine::Json& legacy) override;
};
