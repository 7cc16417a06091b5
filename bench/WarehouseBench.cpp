// The warehouse window's held buy-all on the booted district 1 board, every kiosk owned: one repeat buys a
// unit for each kiosk of the first goods and redraws the rows in place (target under 50 us). No row may be
// made by a repeat.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/BootedGame.h"
#include "board/Game.h"
#include "board/MapBehaviour.h"
#include "board/MapCheats.h"
#include "board/MapTile_Kiosk.h"
#include "board/MapTile_Plain.h"
#include "board/windows/WarehouseWindow.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "hud/GameUI.h"
#include "ui/MButton.h"

namespace warehouse_bench {

void BM_WarehouseBuyAllRepeat(benchmark::State& state) {
  bench_support::BootedGame game;
  if (!game.Booted()) {
    bench_support::SkipUnbooted(state, "the game did not boot");
    return;
  }
  MapCheats::UnlockAllKiosks();
  MapTile_Warehouse* warehouse = nullptr;
  for (MapTile* tile : Game::inst->map->tiles)
    if (auto* found = dynamic_cast<MapTile_Warehouse*>(tile)) warehouse = found;
  auto* window = GameUI::inst() ? dynamic_cast<WarehouseWindow*>(GameUI::inst()->warehouseWindow.get()) : nullptr;
  if (!warehouse || !window) {
    state.SkipWithError("no warehouse or no warehouse window on the board");
    return;
  }
  WarehouseWindowData data;
  data.warehouse = engine::Ref<MapTile_Warehouse>(warehouse);
  window->Open(data);
  game.Frame();
  std::vector<MapTile_Kiosk*> filled;
  for (const auto& kiosk : window->acquiredKiosks)
    if (kiosk) filled.push_back(kiosk.get());
  if (window->drawersDict.empty()) {
    state.SkipWithError("the window lists no kiosk");
    return;
  }
  const std::size_t rows = window->drawersDict.size();
  Economy::Add(CurrencyContainer::RUB_USD(1'000'000'000, 0));
  MButton_Hold& buyAll = *window->BuyAllButton();
  for (auto _ : state) {
    buyAll.Click();
    // Frames pass between the repeats of a held button; they are not timed. A full stock takes nothing, so
    // the kiosks are emptied before they fill.
    state.PauseTiming();
    for (MapTile_Kiosk* kiosk : filled)
      if (kiosk->FreeSpace() == 0) kiosk->SetGoodsCount(0);
    game.Frame();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
  if (window->drawersDict.size() != rows) state.SkipWithError("a repeat made rows");
  window->Show(false);
  game.Frame();
}
BENCHMARK(BM_WarehouseBuyAllRepeat)->Unit(benchmark::kMicrosecond);

}  // namespace warehouse_bench
