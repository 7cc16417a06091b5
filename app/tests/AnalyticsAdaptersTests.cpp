#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/AnalyticsBuildConfigAdapter.h"
#include "app/PurchaseTypeCheckerAdapter.h"
#include "config/IMiscInfoDataProvider.h"
#include "core/EItemType.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IStartupFlow.h"
#include "tests/support/ShopStubs.h"

namespace analytics_adapters_tests {

// Serves values from a map the test fills directly; a type that was not set gives null, and the
// returned pointer refers to the map's own element.
class AdapterMisc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  const engine::Value* GetValue(EMiscType type) const override {
    auto it = values.find(type);
    return it == values.end() ? nullptr : &it->second;
  }
  bool HasValue(EMiscType type) const override { return values.count(type) != 0; }
  std::map<EMiscType, engine::Value> values;
};

class AdapterFlow final : public IStartupFlow {
 public:
  bool IsFast() override { return false; }
  bool IsCleanInstall() override { return clean; }
  bool clean = true;
};

// Knows one subscription and one store product; for other ids it returns false and leaves the type
// untouched.
class AdapterShop final : public ShopDataProviderStub {
 public:
  bool TryGetItemPriceType(std::string_view id, EItemType& type) const override {
    if (id == "premiumpack_1") type = EItemType::Subscription;
    else if (id == "pack_1") type = EItemType::Store;
    else return false;
    return true;
  }
};

TEST(AnalyticsAdaptersTest, TheBuildConfigAdapterReadsTheConfigurationOrAnswersFalseAndZero) {
  auto misc = std::make_shared<AdapterMisc>();
  misc->values[EMiscType::SessionTimeout] = 1800;
  auto config = std::make_shared<GameConfigSO>();
  config->IAmTester = true;
  config->BundleCode = 230;
  config->BuildEnvironment = EBuildEnvironment::Prod;
  AnalyticsBuildConfigAdapter loaded(misc, std::make_shared<AdapterFlow>(), config);
  EXPECT_TRUE(loaded.IsDebug());
  EXPECT_EQ(loaded.BundleCode(), 230);
  EXPECT_TRUE(loaded.IsProdEnvironment());
  EXPECT_EQ(loaded.SessionTimeout(), 1800);
  EXPECT_TRUE(loaded.IsNewInstall());

  // The configuration in use is shared by the whole process, so it is cleared for the empty case
  // and put back at the end. The checks between are EXPECT_, which carry on after a failure; an
  // ASSERT_ there could leave the test before the restore.
  const auto previous = GameConfigSO::inUse;
  GameConfigSO::inUse = nullptr;
  AnalyticsBuildConfigAdapter empty(nullptr, nullptr, nullptr);
  EXPECT_FALSE(empty.IsDebug());
  EXPECT_EQ(empty.BundleCode(), 0);
  EXPECT_FALSE(empty.IsProdEnvironment());
  EXPECT_FALSE(empty.IsBrasswickVariant());
  EXPECT_FALSE(empty.IsRuStore());
  EXPECT_EQ(empty.SessionTimeout(), 0);
  EXPECT_FALSE(empty.IsNewInstall());
  GameConfigSO::inUse = previous;
}

TEST(AnalyticsAdaptersTest, OnlyAProductPricedAsASubscriptionIsOne) {
  PurchaseTypeCheckerAdapter checker(std::make_shared<AdapterShop>());
  for (const auto& [id, subscription] : std::map<std::string, bool>{
           {"premiumpack_1", true}, {"pack_1", false}, {"unknown", false}, {"", false}})
    EXPECT_EQ(checker.IsSubscription(id), subscription) << id;
  // Without a shop provider even the id that counted as a subscription above is answered with
  // false.
  EXPECT_FALSE(PurchaseTypeCheckerAdapter(nullptr).IsSubscription("premiumpack_1"));
}

}  // namespace analytics_adapters_tests
