#include <gtest/gtest.h>

#include <string>

#include "app/tests/BootedGameRuns.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"

namespace web_store_premium_migration_in_game_test {

// A save of an older version whose shop save predates 1.41.0 and whose web-store save holds premium end
// dates by product: the start brings the web-store dates into the shop save, keeping the date of a product
// the shop save already lists.
class WebStorePremiumMigrationInGameTest : public BootedGameRuns {
 protected:
  void WriteSave(const std::string& model, const engine::Json& document) {
    engine::fs::WriteAllText(SaveFile(model), saveCipher->Encrypt(document.dump()));
  }
};

TEST_F(WebStorePremiumMigrationInGameTest, TheShopSaveTakesTheWebStoresEndDatesOfProductsItDoesNotList) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    Quit(*h);
  }
  engine::Json shop = ReadSave("ShopModel");
  ASSERT_TRUE(shop.is_object()) << log.Dump();
  shop["Version"] = "1.36.0";
  shop["SubscriptionEndDateTimes"] = engine::json::Parse(R"({"premium_kept":"2020-03-01T00:00:00Z"})");
  WriteSave("ShopModel", shop);
  WriteSave("XsollaModel", engine::json::Parse(R"({"Version":"1.0.0","XsollaPremiumPackEndedDate":{
      "premium_web":"2020-05-01T00:00:00Z","premium_kept":"2020-09-01T00:00:00Z"}})"));

  {
    auto h = Boot(start);
    Quit(*h);
  }
  const engine::Json migrated = ReadSave("ShopModel");
  EXPECT_EQ(migrated["Version"], "1.41.0") << engine::json::Write(migrated);
  const engine::Json& endDates = migrated["SubscriptionEndDateTimes"];
  ASSERT_TRUE(endDates.is_object()) << engine::json::Write(migrated);
  ASSERT_TRUE(endDates.contains("premium_web")) << engine::json::Write(migrated);
  EXPECT_EQ(endDates["premium_web"].get<std::string>().rfind("2020-05-01T00:00:00", 0), 0u) << endDates.dump();
  ASSERT_TRUE(endDates.contains("premium_kept"));
  EXPECT_EQ(endDates["premium_kept"].get<std::string>().rfind("2020-03-01T00:00:00", 0), 0u) << endDates.dump();
}

}  // namespace web_store_premium_migration_in_game_test
