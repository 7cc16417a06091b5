/*
 * Registers debug console commands that switch maps, walk the hero, and buy or upgrade tiles. The
 * constructor ties command names to static functions, so the commands hold no state and look up
 * the game, the board and the services when they run. The tile commands pick their targets through
 * MapBehaviour's queries and change the tiles directly. The upgrade commands then grant
 * experience, publish events for the levels passed and redraw the tile, so the rest of the game
 * can follow the change.
 */
#include "board/MapCheats.h"

#include <algorithm>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "board/ETileType.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IBuildingsDataProvider.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Kiosk.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "core/playevents/PlayEvent.h"
#include "goals/quests/IQuestManager.h"
#include "player/IPlayerExperienceController.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

constexpr const char* kGoToHelp =
    "Позволяет передвинуться на ближайшую клетку нужного типа\n\nПроизводит посик по ID клетки\nПри "
    "добавления "
    "флага -t производит поиск по типу клетки";

// The board, or the guard's error line when there is none.
MapBehaviour* Board() {
  auto* board = MapBehaviour::inst();
  if (!board) engine::Log::Error("[MapCheats]: MapBehaviour.inst is null");
  return board;
}

// The count and level guards of the commands with arguments; true when both hold.
bool ArgumentsHold(std::optional<std::int32_t> count, std::optional<std::int32_t> level) {
  // An absent value means no limit and passes. A value that is given must be at least 1; the later
  // conversion of the count to an unsigned size relies on this.
  if (count && *count < 1) {
    engine::Log::Error("[MapCheats]: Count must be greater than 0.");
    return false;
  }
  if (level && *level < 1) {
    engine::Log::Error("[MapCheats]: Target level must be greater than 0.");
    return false;
  }
  return true;
}

// Reads the experience listed for a level. A missing table, a level without a value and a value
// that is not an integer all give 0, so callers can add the result without checking it.
std::int32_t ExpAt(const BuildingStats& info, std::int32_t level) {
  const auto* table = info.GetStat(EStatType::Exp);
  const auto value = table ? table->GetValue(level) : std::nullopt;
  const auto* amount = value ? std::get_if<std::int32_t>(&*value) : nullptr;
  return amount ? *amount : 0;
}

void AddExperience(std::int32_t amount) {
  if (const auto experience = LocatedService<IPlayerExperienceController>()) experience->AddExperience(amount);
}

// Raises one event per level passed, leaving out the starting one: from 2 to 5 it publishes 3, 4
// and 5. Nothing is raised when the level did not rise.
void PublishLevels(const std::string& tileID, std::int32_t from, std::int32_t to) {
  for (std::int32_t level = from + 1; level <= to; ++level) {
    PlayEvent_UpgradeTile upgraded;
    upgraded.tileID = tileID;
    upgraded.level = level;
    MEvent::Trigger(upgraded);
  }
}

// Redraws a tile even while its drawing is held, leaving the hold as it was.
void Redraw(MapTile& tile) {
  const bool held = tile.dontDraw;
  tile.dontDraw = false;
  tile.Draw();
  tile.dontDraw = held;
}

// Walks the hero to the tile and answers the line saying so; nothing without a hero.
std::optional<std::string> MoveHeroTo(const MapBehaviour& board, const MapTile& tile) {
  auto* game = Game::inst.get();
  auto* hero = game ? game->hero.get() : nullptr;
  if (!hero) return std::nullopt;
  // The distance runs forward along the ring, even when the tile lies just behind the hero. On a
  // ring of 40, going from tile 5 to tile 3 takes 38 steps.
  const std::int32_t steps = board.GetRollDistance(tile.TileNumber);
  hero->Move(steps);
  if (steps == 0) return fmt::format("[MapCheats]: The hero already stands on {0}.", tile.tileID);
  return fmt::format("[MapCheats]: The hero walks {0} {1} to {2}.", steps, steps == 1 ? "tile" : "tiles",
                     tile.tileID);
}

}  // namespace

MapCheats::MapCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  // Without a console nothing is registered.
  if (!console) return;
  console->Add("map_change", "Смена текущей карты", &MapCheats::ChangeMap, {{"index"}});
  console->Add("map_change_anim", "Смена текущей карты с анимацией", &MapCheats::ChangeMapAnim, {{"index"}});
  // One word goes to the id search, two to the flag form; a lone "-t" is the flag form without its name.
  console->Add("map_goto", kGoToHelp,
               [](const std::string& id) { return id == "-t" ? GoTo(id, std::string()) : GoTo(id); },
               {{"id"}});
  console->Add("map_goto", kGoToHelp,
               [](const std::string& flag, const std::string& name) { return GoTo(flag, name); },
               {{"flag"}, {"name"}});
  console->Add("map_tiles_show", "Отображает информацию по тайлам карты", &MapCheats::ShowTiles);
  console->Add("kiosks_unlock_all", "Покупает все не купленные киоски на карте", &MapCheats::UnlockAllKiosks);
  console->Add("businesses_unlock_all", "Покупает все не купленные бизнесы на карте",
               &MapCheats::UnlockAllBusinesses);
  // Two empty values select all upgradable kiosks and their highest level. The command with
  // arguments shares the same function.
  console->Add("kiosks_upgrade_all", "Прокачивает все киоски до максимального уровня",
               [] { UpgradeKiosks(std::nullopt, std::nullopt); });
  console->Add(
      "kiosks_upgrade", "Прокачивает n киосков до уровня m. Параметры: количество киосков, целевой уровень",
      [](std::int32_t count, std::int32_t level) { UpgradeKiosks(count, level); }, {{"count"}, {"level"}});
  console->Add("businesses_upgrade_all", "Прокачивает все бизнесы до максимального уровня",
               [] { UpgradeBusinesses(std::nullopt, std::nullopt); });
  console->Add("businesses_upgrade",
               "Прокачивает n бизнесов до уровня m. Параметры: количество бизнесов, целевой уровень",
               [](std::int32_t count, std::int32_t level) { UpgradeBusinesses(count, level); },
               {{"count"}, {"level"}});
}

namespace {

// Loads the map, changes to it, then resets its quests. The game can be destroyed while the
// coroutine is suspended, so the reference is tested again after each await before it is used.
engine::Task<> ChangeMapAsync(std::int32_t index) {
  const engine::Ref<Game> game = Game::inst;
  if (!game) co_return;
  engine::Task<bool> loading = game->EnsureMapLoadedAsync(index);
  // A failed load ends the command here, leaving the current map and its quests alone.
  if (!co_await loading || !game) co_return;
  engine::Task<bool> change = game->ChangeMap(index, true, true);
  co_await change;
  if (!game) co_return;
  if (auto* quests = engine::Object::FindObjectOfType<IQuestManager>(true)) {
    const auto districts = LocatedService<IDistrictsStorage>();
    quests->Init();
    // Wipes the quests of the district the storage reports as current after the change. The
    // requested index serves only when there is no storage.
    quests->WipeQuestsByMapId(districts ? districts->DistrictIndex() : index);
  }
}

}  // namespace

// The task is not awaited, so the console command returns while the map is still changing.
void MapCheats::ChangeMap(std::int32_t index) { ChangeMapAsync(index).Forget(); }

void MapCheats::ChangeMapAnim(std::int32_t index) {
  // Starts the change directly, without the separate loading step and the quest wipe of
  // ChangeMapAsync.
  if (Game* game = Game::inst.get()) game->ChangeMap(index, true, false).Forget();
}

// Handles the flag form of the command. A flag other than -t ends it silently, while a missing or
// unknown type name and a board without such a tile are logged.
std::optional<std::string> MapCheats::GoTo(const std::string& flag, const std::string& name) {
  if (flag != "-t") return std::nullopt;
  if (name.empty()) {
    engine::Log::Error("Tile type name is missing after '-t' flag.");
    return std::nullopt;
  }
  const auto type = engine::Enum::TryParse<ETileType>(name, true);
  if (!type) {
    engine::Log::Error("Invalid tile type: " + name);
    return std::nullopt;
  }
  const auto* board = Board();
  if (!board) return std::nullopt;
  // Picks the tile nearest to the hero in a straight line, which need not be the one with the
  // fewest steps along the ring. Asking for the base class makes the cast inside valid for any
  // tile type.
  const auto* tile = board->GetClosestTile<MapTile>(*type);
  if (!tile) {
    engine::Log::Error("[MapCheats]: No tile of type " + name + " on this board.");
    return std::nullopt;
  }
  return MoveHeroTo(*board, *tile);
}

std::optional<std::string> MapCheats::GoTo(const std::string& id) {
  const auto* board = Board();
  if (!board) return std::nullopt;
  // The search accepts a part of an id, so K1 also finds K12, and the nearest match wins.
  const auto* tile = board->GetClosestTile<MapTile>(id);
  if (!tile) {
    engine::Log::Error("[MapCheats]: No tile id on this board contains '" + id + "'; map_tiles_show lists them.");
    return std::nullopt;
  }
  return MoveHeroTo(*board, *tile);
}

void MapCheats::ShowTiles() {
  const auto* board = MapBehaviour::inst();
  if (!board) return;
  for (const auto* tile : board->tiles)
    engine::Log::Info(fmt::format("Id: {0} number: {1} type: {2}", tile->tileID, tile->TileNumber,
                                  engine::Enum::ToString(tile->type())));
}

void MapCheats::UnlockAllKiosks() {
  auto* board = Board();
  if (!board) return;
  // The list is gathered before the first purchase, so kiosks leaving the neutral state during the
  // loop do not disturb the iteration.
  const auto kiosks = board->GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Neutral);
  if (kiosks.empty()) {
    engine::Log::Info("[MapCheats]: All kiosks are bought already.");
    return;
  }
  for (auto* kiosk : kiosks) {
    kiosk->BuyTile(true, false);
    // The claim event follows the purchase call, one per kiosk, so its listeners are notified of
    // these kiosks too.
    PlayEvent_ClaimKiosk claimed;
    claimed.kioskID = kiosk->tileID;
    MEvent::Trigger(claimed);
  }
  engine::Log::Info(fmt::format("[{0}]: Buyed {1} kiosks.", "MapCheats", kiosks.size()));
}

void MapCheats::UnlockAllBusinesses() {
  auto* board = Board();
  if (!board) return;
  const auto businesses = board->GetTiles<MapTile_Business>(ETileType::Business, ETileState::Neutral);
  if (businesses.empty()) {
    engine::Log::Info("[MapCheats]: All businesses are bought already.");
    return;
  }
  for (auto* business : businesses) business->BuyTile(true, false);
  engine::Log::Info(fmt::format("[{0}]: Buyed {1} business.", "MapCheats", businesses.size()));
}

// Raises the upgradable stats of acquired kiosks, at most count of them and at most to the given
// level. A kiosk has no level set directly here; its level is read before and after the stats
// change to learn which levels to publish.
void MapCheats::UpgradeKiosks(std::optional<std::int32_t> count, std::optional<std::int32_t> level) {
  auto* board = Board();
  if (!board || !ArgumentsHold(count, level)) return;
  std::vector<MapTile_Kiosk*> candidates;
  for (auto* kiosk : board->GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Acquired))
    if (kiosk->level() < kiosk->MaxLevel()) candidates.push_back(kiosk);
  if (candidates.empty()) {
    engine::Log::Info("[MapCheats]: Can't find any kiosk to upgrade.");
    return;
  }
  if (count && static_cast<std::size_t>(*count) < candidates.size())
    candidates.resize(static_cast<std::size_t>(*count));
  const auto buildings = LocatedService<IBuildingsDataProvider>();
  std::int32_t upgraded = 0;
  for (auto* kiosk : candidates) {
    const auto info = buildings ? buildings->GetKioskInfo(kiosk->tileID) : nullptr;
    // A kiosk without building data or upgradable stats is skipped and not counted.
    if (!info || info->upgradableStats.empty()) continue;
    const std::int32_t before = kiosk->level();
    bool changed = false;
    // This is a copy taken before the loop, so writing new stat values below does not affect the
    // lookups.
    const auto steps = kiosk->UpgradableStatValues();
    for (const auto& [statType, table] : info->upgradableStats) {
      const auto* range = dynamic_cast<const StatContainerRange<std::int32_t>*>(table.get());
      // Only stats with an integer range are raised; tables of another kind are left as they are.
      if (!range) continue;
      // The requested level is capped by the stat's own maximum: asking for 10 on a stat that ends
      // at 6 gives 6.
      const std::int32_t target = level ? std::min(*level, range->maxLevel) : range->maxLevel;
      const auto step = steps.find(statType);
      // A stat without a stored value counts as being at step 1.
      const std::int32_t current = step == steps.end() ? 1 : step->second;
      // Stats are never lowered. One at 4 stays there when the target is 3.
      if (current >= target) continue;
      kiosk->SetUpgradableStatValue(statType, target);
      PlayEvent_UpgradeStat stat;
      stat.tileID = kiosk->tileID;
      stat.statType = statType;
      stat.level = target;
      MEvent::Trigger(stat);
      changed = true;
    }
    // If no stat moved, the kiosk gets no experience, events or redraw, and is left out of the
    // total.
    if (!changed) continue;
    const std::int32_t after = kiosk->level();
    AddExperience(ExpAt(*info, after));
    PublishLevels(kiosk->tileID, before, after);
    Redraw(*kiosk);
    ++upgraded;
  }
  if (level)
    engine::Log::Info(fmt::format("[{0}]: Upgraded {1} kiosks to level {2}.", "MapCheats", upgraded, *level));
  else
    engine::Log::Info(fmt::format("[{0}]: Upgraded {1} kiosks to max level.", "MapCheats", upgraded));
}

// Unlike the kiosks, businesses have a level that is set directly, so there are no stats to go
// through. The filter and the limit work the same way: finished businesses are dropped first, then
// the list is cut to count.
void MapCheats::UpgradeBusinesses(std::optional<std::int32_t> count, std::optional<std::int32_t> level) {
  auto* board = Board();
  if (!board || !ArgumentsHold(count, level)) return;
  std::vector<MapTile_Business*> candidates;
  for (auto* business : board->GetTiles<MapTile_Business>(ETileType::Business, ETileState::Acquired))
    if (!business->isMaxLevel()) candidates.push_back(business);
  if (candidates.empty()) {
    engine::Log::Info("[MapCheats]: Can't find any businesses to upgrade.");
    return;
  }
  if (count && static_cast<std::size_t>(*count) < candidates.size())
    candidates.resize(static_cast<std::size_t>(*count));
  const auto buildings = LocatedService<IBuildingsDataProvider>();
  std::int32_t upgraded = 0;
  for (auto* business : candidates) {
    // Missing building data does not stop the upgrade; the levels still rise, just without
    // experience.
    const auto info = buildings ? buildings->GetBusinessInfo(business->tileID) : nullptr;
    const std::int32_t before = business->level();
    const std::int32_t target = level ? std::min(*level, business->MaxLevel()) : business->MaxLevel();
    // Goes up one level at a time so that the experience of the levels in between is granted as
    // well. From 2 to 5 it sets 3, 4 and 5 and adds the value listed for each.
    for (std::int32_t next = before + 1; next <= target; ++next) {
      business->SetLevel(next);
      if (info) AddExperience(ExpAt(*info, next));
    }
    // The events follow the whole climb, so a listener that reads the business during the event
    // for level 3 already finds it at the target.
    PublishLevels(business->tileID, before, target);
    Redraw(*business);
    ++upgraded;
  }
  if (level)
    engine::Log::Info(
        fmt::format("[{0}]: Upgraded {1} businesses to level {2}.", "MapCheats", upgraded, *level));
  else
    engine::Log::Info(fmt::format("[{0}]: Upgraded {1} businesses to max level.", "MapCheats", upgraded));
}
