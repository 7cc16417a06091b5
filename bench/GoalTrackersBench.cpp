// Goal trackers on the bus and over the board: one tile upgrade delivered to many active tile trackers,
// and the goods-level progress that walks the board's kiosks at every query.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "board/IGameBoard.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "engine/di/Container.h"
#include "goals/trackers/EventTracker.h"
#include "tests/support/AllocationCounter.h"

namespace goal_trackers_bench {

std::unique_ptr<EventTracker> Tracker(EEventTrackerType type, const std::string& item, int goal, int& calls) {
  auto tracker = EventTracker::CreateEventTracker(type);
  EventTrackerInfo info;
  info.type = type;
  info.item = item;
  info.value = goal;
  tracker->Init(info, [&calls](EventTracker& self) {
    ++calls;
    benchmark::DoNotOptimize(self.Progress());
  });
  return tracker;
}

// 60 active level trackers, a third each listing tiles, counting any tile and following the best three,
// each calling its owner back; once warm no key enters or leaves, so a delivery allocates nothing.
void BM_GoalTrackersFanOut(benchmark::State& state) {
  MEvent::ClearAll();
  int calls = 0;
  std::vector<std::unique_ptr<EventTracker>> trackers;
  for (int i = 0; i < 20; ++i) {
    trackers.push_back(Tracker(EEventTrackerType::UpgradeKiosk, "T1_01,T1_02,T1_03", 5, calls));
    trackers.push_back(Tracker(EEventTrackerType::UpgradeKiosk, "", 5, calls));
    trackers.push_back(Tracker(EEventTrackerType::UpgradeKioskTotal, "3", 5, calls));
  }
  for (auto& tracker : trackers) tracker->Activate(false);
  PlayEvent_UpgradeTile upgrade;
  upgrade.tileID = "T1_02";
  upgrade.level = 4;
  MEvent::Trigger(upgrade);
  std::size_t allocations = 0;
  for (auto _ : state) {
    testing_support::AllocationScope scope;
    MEvent::Trigger(upgrade);
    allocations += scope.Count();
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(calls);
  trackers.clear();
  MEvent::ClearAll();
}
BENCHMARK(BM_GoalTrackersFanOut)->Unit(benchmark::kMicrosecond);

// A board of 32 kiosks of eight goods kinds.
class KioskBoard final : public IGameBoard {
 public:
  KioskBoard() {
    const char* goods[] = {"beer", "chips", "cigarettes", "vodka", "bread", "milk", "fish", "sausage"};
    for (int i = 0; i < 32; ++i) {
      ids.push_back("T1_" + std::to_string(10 + i));
      kinds.emplace_back(goods[i % 8]);
    }
  }
  bool HasBoard() const override { return true; }
  void VisitTiles(ETileType type, const std::function<void(const BoardTileView&)>& visit) const override {
    if (type != ETileType::Trade) return;
    for (std::size_t i = 0; i < ids.size(); ++i)
      visit(BoardTileView{ids[i], ETileState::Acquired, static_cast<std::int32_t>(1 + i % 5), kinds[i], kinds[i]});
  }
  void StopHero() override {}
  IInteriorManager* GetInteriorManager(EInteriorType) const override { return nullptr; }

 private:
  std::vector<std::string> ids;
  std::vector<std::string> kinds;
};

void BM_UpgradeKioskByGoodsProgress(benchmark::State& state) {
  engine::di::Container container;
  container.Bind<IGameBoard>().FromInstance(std::static_pointer_cast<IGameBoard>(std::make_shared<KioskBoard>()));
  ServiceLocator locator(container);
  int calls = 0;
  auto tracker = Tracker(EEventTrackerType::UpgradeKioskbyGoodsID, "Beer, chips, vodka, milk", 4, calls);
  for (auto _ : state) benchmark::DoNotOptimize(tracker->Progress());
}
BENCHMARK(BM_UpgradeKioskByGoodsProgress)->Unit(benchmark::kMicrosecond);

}  // namespace goal_trackers_bench
