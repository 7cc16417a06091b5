// The unit sell price of a goods with a modifier on its price stack and three running sell-price events
// that name it: the kiosks' income previews and the goods bar ask for it on every redraw.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/GameEventManager.h"
#include "board/GoodsManager.h"
#include "board/events/EventData.h"
#include "board/events/GameEventInfoData.h"
#include "board/events/GameEvent_ChangeGoodsPrice.h"
#include "board/events/GameEventsStorage.h"
#include "core/ServiceLocator.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "economy/currency/ModifierStack.h"
#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"

namespace goods_price_bench {

// Four goods of the district, in order.
class DistrictGoods final : public IGoodsController {
 public:
  // The four goods differ by id alone; all are bought at 80 and sold at 105. The benchmark prices
  // good_0_seeds, at index 1.
  DistrictGoods() {
    for (const char* id : {"good_0_kvass", "good_0_seeds", "good_0_newspapers", "good_0_cigarettes"}) {
      auto good = std::make_shared<GoodInfo>();
      good->goodID = id;
      good->buyPrice = CurrencyContainer::RUB(80);
      good->sellPrice = CurrencyContainer::RUB(105);
      list.push_back(good);
    }
  }
  // Compares ids from the front and returns null for an unknown one; good_0_seeds is found at the
  // second comparison.
  std::shared_ptr<const GoodInfo> GetGood(std::string_view id) const override {
    for (const auto& good : list)
      if (good->goodID == id) return good;
    return nullptr;
  }
  // Returns the first goods rather than a random one, so runs are repeatable. The constructor
  // fills the list, so front() is valid.
  std::shared_ptr<const GoodInfo> GetRandomGood() const override { return list.front(); }
  // Both overloads return by value, so a call copies the list, and the map number makes no
  // difference.
  GoodInfoList GetMapGoodInfos(std::int32_t) const override { return list; }
  GoodInfoList GetMapGoodInfos() const override { return list; }
  GoodInfoList list;
};

void BM_GoodsSellPrice(benchmark::State& state) {
  // The virtual clock is in place before the player boots, and nothing here advances it, so time
  // stands still while the price is measured.
  engine::TimeSource::Set(std::make_shared<engine::VirtualTimeSource>());
  auto player = std::make_unique<engine::Player>();
  player->Boot();
  engine::di::Container container;
  container.Install<ServiceLocatorInstaller>();
  container.BindInstance(std::static_pointer_cast<IGoodsController>(std::make_shared<DistrictGoods>()));
  container.BindInterfacesTo<GameEventsStorage>().AsSingle();
  container.ResolveNonLazy();
  // The stacks are static and outlive a benchmark. Clearing them here and again at the end keeps
  // modifiers from leaking between benchmarks in one process.
  ModifierStacksManager::modifierStacks().clear();
  // The key pairs the sell side with the id queried in the timed loop; another id or side would
  // put the 1.1 modifier on a different stack.
  ModifierStacksManager::GetModifierStack(std::make_shared<MSI_GoodsPrice>(ETransactionType::Sell, "good_0_seeds"))
      ->AddModifier(std::make_shared<Modifier>(1.1f));
  auto& holder = engine::GameObject::Create("GameEventManager");
  auto& manager = holder.AddComponent<GameEventManager>();
  manager.Init();
  // The events go straight into the active list after Init, without being started by the manager.
  // They get ids 50 to 52 and amounts of 0.1, 0.2 and 0.3.
  for (int i = 0; i < 3; ++i) {
    EventData row;
    row.Id = 50 + i;
    row.Type = "Lap";
    row.Subtype = "ChangeSellPrice";
    row.Arguments = "0,1,2";
    auto event = std::make_shared<GameEvent_ChangeGoodsPrice>();
    event->sellPrice = true;
    event->eventInfo = std::make_shared<GameEventInfoData>(row);
    event->setAmount(0.1f * static_cast<float>(i + 1));
    manager.activeEvents.push_back(event);
  }
  for (auto _ : state) benchmark::DoNotOptimize(GoodsManager::GetGoodsSellPrice("good_0_seeds"));
  // DestroyImmediate is used because no later frame runs to carry out a deferred destroy. The
  // manager goes while the container and the player still exist, and the real clock returns last,
  // once the player booted on the virtual one is gone.
  engine::Object::DestroyImmediate(&holder);
  ModifierStacksManager::modifierStacks().clear();
  container.Dispose();
  player.reset();
  engine::TimeSource::ResetToReal();
}
BENCHMARK(BM_GoodsSellPrice)->Unit(benchmark::kMicrosecond);

}  // namespace goods_price_bench
