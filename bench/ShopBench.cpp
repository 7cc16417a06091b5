// The shop's and premium's hot reads: premium's activity, asked by every ad, energy tick and condition, over a
// save with the per-product end dates older versions left; and a section of decorated rows, as the shop
// screen lists it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "board/IMapsProvider.h"
#include "core/IGameTime.h"
#include "features/premium/PremiumService.h"
#include "features/shop/RublesSectionModifier.h"
#include "features/shop/ShopDataProvider.h"
#include "features/shop/ShopDataProviderSectionModificationDecorator.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopStorage.h"
#include "sdk/store/PaymentChannel.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/OneTableConfigs.h"

namespace shop_bench {

// Time stands still at the value of now, so an end date keeps the same distance from it in every
// iteration.
class Clock final : public IGameTime {
 public:
  engine::DateTime UtcNow() const override { return now; }
  bool IsVerified() const override { return true; }
  engine::Event<>& Verified() override { return verified; }
  engine::DateTime now{2026, 4, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::Event<> verified;
};

void BM_PremiumIsActive(benchmark::State& state) {
  auto model = std::make_shared<ShopModel>();
  auto clock = std::make_shared<Clock>();
  // The end dates fall 2 and 1 days before now, exactly at now, and 1 and 2 days after it: 30
  // March to 3 April, all at 12:00. The save therefore mixes expired and running entries.
  for (int i = 0; i < 5; ++i)
    model->SubscriptionEndDateTimes["premium_sku_" + std::to_string(i)] = clock->now.AddDays(i - 2);
  auto storage = std::make_shared<ShopStorage>();
  // The model is filled before the storage receives it, and the service is built on that storage,
  // so the loop measures IsActive alone.
  storage->SetData(ModelObject::Of(model));
  PremiumService premium(storage, clock);
  for (auto _ : state) benchmark::DoNotOptimize(premium.IsActive());
}
BENCHMARK(BM_PremiumIsActive);

class Maps final : public IMapsProvider {
 public:
  const std::vector<std::string>* GetMapTileData(std::string_view) const override { return nullptr; }
  // Returns a reference to the member list, which stays empty, while the overload by name answers
  // null.
  const std::vector<std::string>& GetMapTileData(std::int32_t) const override { return tiles; }
  // The modifier grows with the map number: 1.0 for map 0, 2.0 for map 1, 4.0 for map 3.
  float GetMapTileIapModifier(std::int32_t mapNumber) const override { return 1.0f + mapNumber; }
  std::int32_t GetMapsCount() const override { return 1; }
  std::vector<std::string> tiles;
};

void BM_ShopProductsBySection(benchmark::State& state) {
  auto rows = std::make_shared<std::vector<ShopItemData>>();
  // All 100 rows are enabled and in the section the loop asks for, so neither condition shortens
  // the list.
  for (int i = 0; i < 100; ++i) {
    ShopItemData row;
    row.Id = "rub_" + std::to_string(i);
    row.IsEnabled = true;
    row.PriceType = "USD";
    row.PriceValue = "5";
    row.ShopSection = "Rubles";
    // Odd rows name two payment methods in one comma-separated string and even rows leave it
    // empty, so the rows split 50 to 50 between the two forms.
    row.PaymentMethod = i % 2 ? "StorePurchasing, Dev" : "";
    rows->push_back(row);
  }
  auto channel = std::make_shared<sdk::store::FakePaymentChannel>();
  auto provider = std::make_shared<ShopDataProvider>(std::make_shared<OneTableConfigs>(ERemoteConfigs::Shop, rows),
                                                     engine::di::Lazy<ILootboxDataProvider>([] {
                                                       return std::shared_ptr<ILootboxDataProvider>();
                                                     }),
                                                     channel);
  // Called ahead of the loop, so its cost is left out of the timing.
  provider->InitializeConfig();
  auto maps = std::make_shared<Maps>();
  auto districts = std::make_shared<DistrictsStorageStub>();
  engine::di::List<IShopSectionModifier> modifiers;
  // The modifier gets its maps and districts through Lazy wrappers whose lambdas hold the shared
  // pointers by value, so both stubs live as long as the wrappers do.
  modifiers.push_back(std::make_shared<RublesSectionModifier>(
      engine::di::Lazy<IMapsProvider>([maps] { return std::shared_ptr<IMapsProvider>(maps); }),
      engine::di::Lazy<IDistrictsStorage>([districts] { return std::shared_ptr<IDistrictsStorage>(districts); })));
  // Wraps the plain provider, so the timed call covers both listing the section and running the
  // modifier over it.
  ShopDataProviderSectionModificationDecorator shop(provider, modifiers);
  for (auto _ : state) benchmark::DoNotOptimize(shop.GetProductsBySection("Rubles", true));
}
BENCHMARK(BM_ShopProductsBySection);

}  // namespace shop_bench
