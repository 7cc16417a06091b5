#pragma once

#include "playerdata/IPlayerDataMigration.h"

// The sample migration: splits "Nickname" into "FirstName" and "LastName".
namespace PlayerDataExample::Controllers {

class PlayerInfoMigration : public IPlayerDataMigration {
 public:
  engine::Version ToVersion() const override { return engine::Version(0, 2, 0); }
  ModelType DataType() const override;
  // The parts before the first blank and between the first and the second; one word gives an empty last
  // name.
  engine::Json Migrate(engine::Json data, IJsonStorageDataProvider& provider) override;
};

}  // namespace PlayerDataExample::Controllers
