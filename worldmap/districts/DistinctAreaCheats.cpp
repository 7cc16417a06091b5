/*
 * Registers two console commands, and only when both console and configuration exist and
 * development mode is on. One looks for a quest that leads onwards and starts it through the
 * console, so the quest system does the opening; the other skips quests and hands a checked index
 * to the world map. Failures are logged and change nothing.
 */
#include "worldmap/districts/DistinctAreaCheats.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "board/IMapsProvider.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/scene/Object.h"
#include "goals/quests/IQuestManager.h"
#include "goals/trackers/EEventTrackerType.h"
#include "startup/foundation/GameConfigSO.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/globalmap/GlobalMapManager.h"

DistinctAreaCheats::DistinctAreaCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                       std::shared_ptr<GameConfigSO> config) {
  if (!console || !config || !config->IsDevMode()) return;
  // The console owns the command, so the command holds the console weakly.
  const std::weak_ptr<engine::console::DebugConsole> weak = console;
  console->Add("distinct_open_next", "Осуществляет переход на ближайший район через битву с боссом либо на прямую",
               [weak] {
                 // Once the console is gone the lock fails and the command does nothing.
                 if (const auto owner = weak.lock()) OpenNext(*owner);
               });
  console->Add("distinct_open", "Открывает район по идентификатору", &DistinctAreaCheats::Open, {{"index"}});
}

void DistinctAreaCheats::OpenNext(engine::console::DebugConsole& console) {
  const auto* quests = engine::Object::FindObjectOfType<IQuestManager>(true);
  if (!quests) {
    engine::Log::Error("[DistinctAreaCheats]: QuestManager.inst is null");
    return;
  }
  // The boss goal is searched without a district number; only the fallback below names one.
  std::optional<std::string> id = quests->FirstQuestIdWithGoal(EEventTrackerType::WinBoss, std::nullopt);
  if (!id) {
    const auto districts = LocatedService<IDistrictsStorage>();
    // Without a districts storage the current index counts as 0, so district 1 is sought; at index
    // 4 it would be 5.
    const std::int32_t next = (districts ? districts->DistrictIndex() : 0) + 1;
    engine::Log::Warning(fmt::format(
        "[{0}] не найден квест битвы с боссом для перехода на следующий район, поэтому будет произведен поиск "
        "квеста прямого перехода на район {1}.",
        "DistinctAreaCheats", next));
    id = quests->FirstQuestIdWithGoal(EEventTrackerType::ReachMap, next);
  }
  if (!id) {
    engine::Log::Error("[DistinctAreaCheats] не найден квест перехода на следующую локацию.");
    return;
  }
  // An id of abc gives the command line q_start "abc".
  console.Execute("q_start \"" + *id + "\"");
}

void DistinctAreaCheats::Open(std::int32_t index) {
  const auto maps = LocatedService<IMapsProvider>();
  if (!maps) {
    engine::Log::Error("[DistinctAreaCheats]: IMapsProvider is not bound");
    return;
  }
  // The count itself is accepted: with 10 maps, 10 goes through and 11 is refused.
  if (index > maps->GetMapsCount()) {
    engine::Log::Error(fmt::format("Не найден район с индексом: {0}", index));
    return;
  }
  GlobalMapManager::UnlockDistinct(index);
}
