/*
 * Adds the console command goods_show, which prints the player's goods as a single log message.
 * The rows, their order and their counts come from GoodsManager, while the board is asked for the
 * capacity of each goods.
 */
#include "board/GoodsCheats.h"

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "board/GoodsManager.h"
#include "board/MapBehaviour.h"
#include "core/DevCommands.h"
#include "engine/Log.h"

GoodsCheats::GoodsCheats(std::shared_ptr<engine::console::DebugConsole> console,
                         std::shared_ptr<GameConfigSO> config) {
  if (!DevCommandsAllowed(console, config)) return;
  // The handler is static, so the console holds no pointer to this object.
  console->Add("goods_show", "Показывает количество товаров каждого типа у игрока", &GoodsCheats::ShowGoods);
}

void GoodsCheats::ShowGoods() {
  const std::vector<MapGoods> goods = GoodsManager::GetMapGoods();
  if (goods.empty()) {
    engine::Log::Info("У игрока нет товаров.");
    return;
  }
  const MapBehaviour* board = MapBehaviour::inst();
  std::string text = "=== ТОВАРЫ ИГРОКА ===\n";
  std::int32_t total = 0;
  // Goods that only captured kiosks sell are listed and counted in the total too.
  for (const MapGoods& entry : goods) {
    const std::int32_t capacity = board ? board->GetTotalCapacity(entry.goodsID) : 0;
    text += fmt::format("Товар: {0} | Количество: {1}/{2}\n", entry.goodsID, entry.count, capacity);
    total += entry.count;
  }
  text += fmt::format("Всего типов товаров: {0}\n", goods.size());
  text += fmt::format("Общее количество товаров: {0}", total);
  engine::Log::Info(text);
}
