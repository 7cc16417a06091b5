/*
 * Registers two console commands that set furniture levels. Both end in the same single-item
 * routine, which finds the item in the scene, checks the level and then runs the final step
 * through Upgrade. The handlers are static and keep no state, so they act on whatever home the
 * scene holds at that moment.
 */
#include "features/homeinterior/HomeInteriorCheats.h"

#include "core/DevCommands.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/IHomeInteriorDataProvider.h"
#include "features/homeinterior/InteriorManager.h"

namespace {

InteriorManager* HomeInteriorOfScene() {
  return engine::Object::FindObjectOfType<InteriorManager>(true);
}

}  // namespace

HomeInteriorCheats::HomeInteriorCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                       std::shared_ptr<GameConfigSO> config) {
  // The console is an optional dependency and may be null, so this check has to come before the
  // first Add.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("furn_set", "Установить уровень мебели по айди", &HomeInteriorCheats::SetFurnitureLevel,
               {{"id"}, {"level"}});
  console->Add("furn_set_all", "Установить уровень всей мебели", &HomeInteriorCheats::SetAllFurnitureLevel,
               {{"level"}});
}

void HomeInteriorCheats::SetFurnitureLevel(std::string id, std::int32_t level) {
  std::int32_t furnitureId = 0;
  InteriorManager* manager = HomeInteriorOfScene();
  Furniture* item = manager && engine::TryParseInt32(id, engine::CultureInfo::Invariant(), furnitureId)
                        ? manager->GetFurniture(furnitureId)
                        : nullptr;
  if (!item) {
    engine::Log::Error("Furniture not found");
    return;
  }
  // Levels outside 1..max would store a level the table has no step for.
  if (level < 1 || item->GetMaxLevel() < level) {
    engine::Log::Warning("Furniture with ID " + id + " is already have max level!");
    return;
  }
  // For level 3 the item is set to 2 and then upgraded, so the effects of a real step happen too;
  // level 1 starts from 0.
  item->SetLevel(level - 1);
  item->Upgrade();
}

void HomeInteriorCheats::SetAllFurnitureLevel(std::int32_t level) {
  const auto provider = LocatedService<IHomeInteriorDataProvider>();
  if (!provider) return;
  // A refusal does not stop the loop: with level 5, an item whose maximum is 3 gets a warning and
  // the rest go on.
  for (const std::int32_t id : provider->GetIndexes()) SetFurnitureLevel(std::to_string(id), level);
}
