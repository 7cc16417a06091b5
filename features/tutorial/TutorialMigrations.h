#pragma once

#include <string>
#include <vector>

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/IPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the old single-file save's tutorial number and step ("tutorialData"'s "currentTutorial" and
// "currentStep"); both are 0 when the old save has no such object or it is empty.
class TutorialMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, const engine::Json& legacyData) override;
};

// Marks the old tutorials as passed for a player who played them: one with at least 15 passed tutorials
// or beyond the first district gets an empty history entry for each old tutorial id it lacks. The count
// and the active tutorial stay as they are.
class TutorialMigration_1_43_1 final : public IPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<IPlayerDataMigration>;

  static constexpr int AllOldTutorialsCount = 15;
  static const std::vector<std::string>& AllTutorialIds();

  engine::Version ToVersion() const override { return engine::Version(1, 43, 1); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, IJsonStorageDataProvider& storageDataProvider) override;

  static bool IsOnboardedPlayer(const engine::Json& data, IJsonStorageDataProvider& storageDataProvider);
  static int GetDistrictIndex(IJsonStorageDataProvider& storageDataProvider);
};
