#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/IPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Gives every saved bot the event it races in: the street-king league's running event for the ids it
// lists, overridden by the rat race run that lists the id; an id no event lists gets "". Data of any other
// shape is left as it is.
class BotsMigration_1_43_0 final : public IPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<IPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 43, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, IJsonStorageDataProvider& provider) override;
};
