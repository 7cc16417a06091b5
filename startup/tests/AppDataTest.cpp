/*
 * Checks on real files that AppData::Remove deletes the file at data_path on each call but the one
 * at dev_data_path only when passed true, and that it copes with both being absent.
 */
#include "startup/foundation/AppData.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/fs/File.h"

namespace app_data_test {

TEST(AppDataTest, RemoveDeletesTheLegacySaveAndTheDeveloperSaveOnlyWhenAsked) {
  engine::TestDataFolder folder;
  const AppData appData;
  appData.Remove(true);  // nothing there: no error

  engine::fs::WriteAllText(AppData::data_path(), "legacy");
  engine::fs::WriteAllText(AppData::dev_data_path(), "dev");
  appData.Remove(false);
  EXPECT_FALSE(engine::fs::FileExists(AppData::data_path()));
  EXPECT_TRUE(engine::fs::FileExists(AppData::dev_data_path()));

  // Only the legacy file is written again; the developer file is the one that survived above.
  engine::fs::WriteAllText(AppData::data_path(), "legacy");
  appData.Remove(true);
  EXPECT_FALSE(engine::fs::FileExists(AppData::data_path()));
  EXPECT_FALSE(engine::fs::FileExists(AppData::dev_data_path()));
}

}  // namespace app_data_test
