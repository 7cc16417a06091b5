// A credit of two currencies through the economy, and the look-up of a goods-price modifier stack: both
// run many times a lap (fees, goods sales, kiosk windows).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/ModifierStack.h"
#include "engine/di/Container.h"

namespace economy_bench {

// Economy::Add of roubles and dollars with ten counters listening, over the installed economy storage
// reached through the service locator, as in the game.
void BM_EconomyAddTwoCurrenciesTenListeners(benchmark::State& state) {
  engine::di::Container container;
  container.Install<EconomyInstaller>();
  container.Install<ServiceLocatorInstaller>();
  container.ResolveNonLazy();
  int heard = 0;
  for (int i = 0; i < 10; ++i)
    Economy::OnCurrencyEvent.Subscribe(&heard, [&heard](const CurrencyEvent&) { ++heard; });
  const CurrencyContainer credit = CurrencyContainer::RUB_USD(25, 1);
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Map;
  args.MechanicDetail = EMechanicDetail::Kiosk;
  for (auto _ : state) {
    Economy::Add(credit, args);
    benchmark::DoNotOptimize(heard);
  }
  Economy::OnCurrencyEvent.UnsubscribeAll(&heard);
  container.Dispose();
}
BENCHMARK(BM_EconomyAddTwoCurrenciesTenListeners)->Unit(benchmark::kMicrosecond);

// GetModifierStack of one good's buy price among 50 registered stacks: goods keys of ten goods each and
// the other kinds.
void BM_GetModifierStackGoodsKeyAmong50(benchmark::State& state) {
  auto& stacks = ModifierStacksManager::modifierStacks();
  stacks.clear();
  for (int i = 0; i < 45; ++i) {
    std::string ids;
    for (int g = 0; g < 10; ++g)
      ids += (g ? "," : "") + std::string("good_") + std::to_string(i % 3) + "_" + std::to_string(i * 10 + g);
    ModifierStacksManager::AddModifier(
        std::make_shared<MSI_GoodsPrice>(
            i % 2 ? ETransactionType::Sell : ETransactionType::Buy | ETransactionType::Sell, ids),
        std::make_shared<Modifier>(1.05f));
  }
  ModifierStacksManager::GetModifierStack(std::make_shared<MSI_FeeIncome>());
  ModifierStacksManager::GetModifierStack(std::make_shared<MSI_ExpGain>());
  ModifierStacksManager::GetModifierStack(std::make_shared<MSI_TileUpgradeCost>());
  ModifierStacksManager::GetModifierStack(std::make_shared<MSI_AttackIncome>());
  ModifierStacksManager::GetModifierStack(
      std::make_shared<MSI_GoodsPrice>(ETransactionType::Buy, "good_9_0"));
  if (stacks.size() != 50) state.SkipWithError("expected 50 stacks");
  const auto request = std::make_shared<MSI_GoodsPrice>(ETransactionType::Buy, "good_1_407");
  for (auto _ : state) benchmark::DoNotOptimize(ModifierStacksManager::GetModifierStack(request)->GetValue());
  if (stacks.size() != 50) state.SkipWithError("the look-up registered a stack");
  stacks.clear();
}
BENCHMARK(BM_GetModifierStackGoodsKeyAmong50)->Unit(benchmark::kMicrosecond);

}  // namespace economy_bench
