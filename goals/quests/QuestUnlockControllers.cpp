/*
 * Checks quests against the board and completes those whose goal the board can no longer satisfy,
 * or whose listed kiosks are already owned. TryUnlockQuest drives it: it fetches the quest's goal,
 * asks the subclass's IsLocked, and on true hands the quest to QuestManager. The IsLocked
 * overrides read tiles afresh through Tiles and keep nothing between calls, so the answer follows
 * the board at that moment.
 */
#include "goals/quests/QuestUnlockControllers.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/Log.h"
#include "goals/quests/IQuestBoard.h"
#include "goals/quests/IQuestDataProvider.h"
#include "goals/quests/QuestInfoData.h"
#include "goals/quests/QuestManager.h"

namespace quest_unlock_controllers {

// Accepts a string only if all of it is one number: "3" gives 3, while "3a" stops before the end
// and gives nullopt. Empty text and values too large for 32 bits fail through ec.
std::optional<std::int32_t> ParseCount(const std::string& item) {
  std::int32_t count = 0;
  const char* end = item.data() + item.size();
  const auto [ptr, ec] = std::from_chars(item.data(), end, count);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return count;
}

// Levels a tile can still take; none at its maximum.
std::int64_t LevelsLeft(const std::vector<QuestBoardTile>& tiles) {
  // Summed in 64 bits so that many tiles cannot overflow the total. Tiles at 3 of 10 and 10 of 10
  // give 7.
  std::int64_t left = 0;
  for (const QuestBoardTile& tile : tiles)
    if (tile.level < tile.maxLevel) left += tile.maxLevel - tile.level;
  return left;
}

}  // namespace quest_unlock_controllers

std::vector<QuestBoardTile> QuestUnlockControllerBase::Tiles(ETileType type, ETileState state) const {
  return _board ? _board->Tiles(type, state) : std::vector<QuestBoardTile>{};
}

void QuestUnlockControllerBase::TryUnlockQuest(const std::string& questId) {
  const QuestInfoPtr info = _questDataProvider ? _questDataProvider->GetQuestInfo(questId) : nullptr;
  if (!info || !IsLocked(info->Goal())) return;
  engine::Log::Info(std::string("[") + _name + "]: Auto unlock quest " + questId);
  if (QuestManager* manager = QuestManager::inst()) manager->CompleteQuest(questId, false, true);
}

bool TileCountUnlockController::IsLocked(const EventTrackerInfo& goal) const {
  // The size is cast to a signed type so that a negative goal value is not turned into a huge
  // unsigned one.
  return static_cast<std::int64_t>(Tiles(_tileType, _state).size()) < goal.value;
}

bool UpgradeLevelUnlockController::IsLocked(const EventTrackerInfo& goal) const {
  const auto neutral = Tiles(_tileType, ETileState::Neutral);
  const auto owned = Tiles(_tileType, ETileState::Acquired);
  // Nothing is decided while the player owns none.
  if (owned.empty()) return false;
  const std::int32_t needed = goal.value;
  if (goal.item.empty()) {
    // With a needed level of 5, owned tiles at 5 and 7 and no neutral tile, nothing is left to
    // raise and the result is true. One owned tile at 4, or one neutral tile, makes it false.
    const bool ownedBelow =
        std::any_of(owned.begin(), owned.end(), [needed](const QuestBoardTile& t) { return t.level < needed; });
    return !ownedBelow && neutral.empty();
  }
  const auto count = quest_unlock_controllers::ParseCount(goal.item);
  if (!count) {
    engine::Log::Error(std::string("[") + Name() + "]: Goal item could not be parsed.");
    return false;
  }
  // Every owned tile can still reach the level; of the neutral ones, those whose maximum reaches it.
  const auto reachableNeutral =
      std::count_if(neutral.begin(), neutral.end(), [needed](const QuestBoardTile& t) { return t.maxLevel >= needed; });
  // Two owned tiles and one reachable neutral make 3, so a count of 4 is locked and a count of 3
  // is not.
  return static_cast<std::int64_t>(owned.size()) + reachableNeutral < *count;
}

bool UpgradeTotalUnlockController::IsLocked(const EventTrackerInfo& goal) const {
  const auto owned = Tiles(_tileType, ETileState::Acquired);
  if (owned.empty()) return false;
  const auto neutral = Tiles(_tileType, ETileState::Neutral);
  // With 4 levels left on owned tiles and 3 on neutral ones, a goal of 10 is locked because 7 <
  // 10.
  return quest_unlock_controllers::LevelsLeft(owned) + quest_unlock_controllers::LevelsLeft(neutral) < goal.value;
}

bool GetKioskUnlockController::IsLocked(const EventTrackerInfo& goal) const {
  if (goal.item.empty())
    return static_cast<std::int64_t>(Tiles(ETileType::Trade, ETileState::Neutral).size()) < goal.value;
  if (goal.item.find(',') == std::string::npos) return false;
  const auto owned = Tiles(ETileType::Trade, ETileState::Acquired);
  std::size_t from = 0;
  // Walks the list part by part and stops at the first id not owned. Parts are compared exactly,
  // so spaces count, and a trailing comma adds an empty last part that must match too.
  while (true) {
    const std::size_t comma = goal.item.find(',', from);
    const std::string part = goal.item.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    const bool found =
        std::any_of(owned.begin(), owned.end(), [&part](const QuestBoardTile& t) { return t.tileID == part; });
    if (!found) return false;
    if (comma == std::string::npos) return true;
    from = comma + 1;
  }
}
