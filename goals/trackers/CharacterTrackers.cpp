/*
 * Turns play events into goal progress for cards, shop, home, quests, fights, rewards, mini-games,
 * the hero and tutorials. OnInit prepares counters from the row's `item`, where an empty `item`
 * usually selects one catch-all counter and a filled one lists the keys that count. Where a
 * tracker overrides OldProgressCheck, it overwrites those counters with values read from the
 * game's controllers, while Callback updates them from each event and then notifies the owner. A
 * controller that cannot be located is treated as a normal case: the code falls back to zero or
 * leaves the recorded progress alone.
 */
#include "goals/trackers/CharacterTrackers.h"

#include <algorithm>

#include "board/IGameBoard.h"
#include "board/IHeroController.h"
#include "characters/IDromaksController.h"
#include "engine/Log.h"
#include "features/homeinterior/IHomeInteriorStorage.h"
#include "features/homeinterior/IInteriorManager.h"
#include "goals/trackers/TrackerKeys.h"
#include "player/IAuthorityController.h"
#include "worldmap/records/IDistrictsDromakDataController.h"

namespace {


// A default record stands in when the controller is missing, so callers can read a field without a
// check of their own.
DromakData TrackerCardRecord(std::int32_t dromakID) {
  const auto cards = TrackerDetail::Located<IDistrictsDromakDataController>();
  return cards ? cards->GetDromakData(dromakID) : DromakData{};
}

// Over the owned cards of the roster: how many there are, or the highest of a number each card has.
template <class Read>
int TrackerOverRoster(Read read, bool count) {
  // A missing or empty roster gives 0 in both modes. `read` is called only when looking for the
  // highest, which also never drops below 0.
  const auto roster = TrackerDetail::Located<IDromaksController>();
  if (!roster) return 0;
  if (count) return static_cast<int>(roster->DromakCards().size());
  int highest = 0;
  for (const DromakCard& card : roster->DromakCards()) highest = std::max(highest, read(card));
  return highest;
}

// The level-ups over the owned cards: each card's levels above its first. A card just upgraded counts at
// `level`, whether or not the roster has stored it yet; a card the roster does not hold yet counts too.
int LevelUpsOverRoster(std::int32_t upgradedID, int level) {
  // Example: stored levels 3, 1 and 2, with the third card just upgraded to 4, give 2 + 0 + 3 = 5.
  // If the roster already stores that 4 the total is the same, so the order of saving and
  // notifying does not matter.
  const auto roster = TrackerDetail::Located<IDromaksController>();
  int total = 0;
  bool counted = false;
  if (roster)
    for (const DromakCard& card : roster->DromakCards()) {
      // The test on `level` lets a caller pass 0, 0 for a plain total: no card is then overridden,
      // whatever its ID.
      const bool upgraded = card.ID == upgradedID && level > 0;
      counted = counted || upgraded;
      // A stored level of 0 would otherwise contribute -1 and cancel another card's level-up.
      total += std::max((upgraded ? level : card.level) - 1, 0);
    }
  // Reached when no roster card matched, so the upgraded card's levels are added exactly once.
  if (!counted && level > 0) total += level - 1;
  return total;
}

// Seeds a map keyed by an enum: a single zero counter under `none` for an empty `item`, otherwise
// the kinds listed in `item`. Win and ClaimReward rely on that `none` key as their catch-all.
template <class E>
void EnumKeysOrNone(engine::OrderedDictionary<E, int>& keys, const EventTrackerInfo& info, const char* owner,
                    E none) {
  if (info.item.empty()) {
    keys.Set(none, 0);
  } else {
    TrackerKeys::AddEnumKeys(keys, info.item, owner, info.Id);
  }
}

}  // namespace

float EventTracker_ReachLevel::Progress() {
  // A goal of 0 counts as reached at once and keeps the division below from dividing by zero.
  // Otherwise level 3 against a goal of 5 gives 0.6, and level 7 is held at 1.
  if (info.value == 0) return 1.0f;
  const auto hero = TrackerDetail::Located<IHeroController>();
  const int level = hero ? hero->GetCurrentHeroLevel() : 0;
  return TrackerDetail::Clamp(static_cast<float>(level) / static_cast<float>(info.value), 0.0f, 1.0f);
}

// The catch-all key reads the whole roster: asking the card records for card 0 would wipe what was counted.
int EventTracker_RecieveDromak::GetDromakData(std::int32_t dromakID, bool all) {
  // The lambda only satisfies the template; in count mode it is never called.
  if (all) return TrackerOverRoster([](const DromakCard&) { return 0; }, true);
  return TrackerCardRecord(dromakID).recieveCount;
}
void EventTracker_RecieveDromak::Callback(const PlayEvent_RecieveDromak& e) {
  // Passes a step of 1 with `true`, whereas the upgrade and merge trackers pass the level, total
  // or rank reached with `false`.
  if (OnCallback(e.dromakID, 1, true)) Notify();
}

// The catch-all key counts the upgrades, one a level a card gained; a listed card's key is its level.
int EventTracker_UpgradeDromak::GetDromakData(std::int32_t dromakID, bool all) {
  if (all) return LevelUpsOverRoster(0, 0);
  return TrackerCardRecord(dromakID).level;
}
void EventTracker_UpgradeDromak::Callback(const PlayEvent_UpgradeDromak& e) {
  // The catch-all value is a fresh total over the roster, not a step, and includes this upgrade
  // even if the roster still holds the old level.
  const int value = info.item.empty() ? LevelUpsOverRoster(e.dromakID, e.level) : e.level;
  if (OnCallback(e.dromakID, value, false)) Notify();
}

int EventTracker_MergeDromak::GetDromakData(std::int32_t dromakID, bool all) {
  // The catch-all value is the highest rank owned, so ranks 1, 3 and 2 give 3.
  if (all) return TrackerOverRoster([](const DromakCard& card) { return card.rank; }, false);
  return TrackerCardRecord(dromakID).mergeCount;
}
void EventTracker_MergeDromak::Callback(const PlayEvent_MergeDromak& e) {
  if (OnCallback(e.dromakID, e.rank, false)) Notify();
}

void EventTracker_BuyInShop::OnInit() {
  if (info.item.empty()) {
    data->products.Set(std::string(), 0);
  } else {
    TrackerKeys::AddTextKeys(data->products, info.item, "EventTracker_BuyInShop", info.Id);
  }
}
// A purchase counts once per event. With a filled `item`, a product outside the list leaves early
// and the owner is not called.
void EventTracker_BuyInShop::Callback(const PlayEvent_BuyInShop& e) {
  if (info.item.empty()) {
    ++data->products.GetOrAdd(std::string());
  } else if (int* counter = data->products.Find(e.productInfo.ID)) {
    ++*counter;
  } else {
    return;
  }
  Notify();
}

void EventTracker_UpgradeHome::OnInit() {
  if (info.item.empty()) {
    data->furniture.Set(0, 0);
  } else {
    TrackerKeys::AddNumberKeys(data->furniture, info.item, "EventTracker_UpgradeHome", info.Id);
  }
}
// Prefers the live home. Without one, the highest level can still come from the saved rooms once
// they are initialised, but listed furniture has no such fallback and keeps its recorded levels.
void EventTracker_UpgradeHome::OldProgressCheck() {
  const auto game = TrackerDetail::Located<IGameBoard>();
  IInteriorManager* home = game ? game->GetInteriorManager(EInteriorType::Home) : nullptr;
  if (info.item.empty()) {
    if (home) {
      data->furniture.Set(0, home->GetHighestLevelFurniture().value_or(0));
    } else if (const auto saved = TrackerDetail::Located<IHomeInteriorStorage>(); saved && saved->IsRoomsInitialized()) {
      data->furniture.Set(0, saved->GetMaxFurnitureLevel());
    }
    return;
  }
  if (!home) return;
  for (const std::int32_t id : data->furniture.Keys()) {
    std::int32_t level = 0;
    // Furniture the home does not find keeps its earlier level instead of falling to 0.
    if (home->TryGetFurniture(id, level)) data->furniture.Set(id, level);
  }
}
void EventTracker_UpgradeHome::Callback(const PlayEvent_UpgradeHome& e) {
  if (info.item.empty()) {
    int& highest = data->furniture.GetOrAdd(0);
    // The catch-all holds a maximum: after level 5, an event for level 3 changes nothing and does
    // not notify. A listed piece takes the event's level directly.
    if (e.level <= highest) return;
    highest = e.level;
  } else if (int* level = data->furniture.Find(e.furnitureID)) {
    *level = e.level;
  } else {
    return;
  }
  Notify();
}
float EventTracker_UpgradeHome::Progress() {
  int sum = 0;
  if (info.item.empty()) {
    sum = data->furniture.GetValueOrDefault(0);
  } else {
    // Listed levels are added together, so pieces at 2 and 3 put 5 against the goal.
    for (const auto& [id, level] : data->furniture) sum += level;
  }
  return TrackerDetail::OverGoal(sum, info.value);
}

void EventTracker_QuestComplete::OnInit() {
  if (info.item.empty()) {
    data->quests.Set(std::string(), 0);
    return;
  }
  for (const std::string& id : TrackerKeys::SplitKeys(info.item)) {
    // Empty pieces of the split list are skipped, and a repeated id keeps its first entry and is
    // warned about, so each quest has one counter.
    if (id.empty()) continue;
    if (!data->quests.TryAdd(id, 0)) TrackerKeys::WarnRepeatedKey("EventTracker_QuestComplete", info.Id, id);
  }
}
void EventTracker_QuestComplete::Activate(bool progressCheck) {
  // The recount comes before the base activation. It sets values rather than adding to them, so
  // running it again on the same game state gives the same result.
  if (progressCheck) OldProgressCheck();
  BaseEventTracker::Activate(progressCheck);
}
void EventTracker_QuestComplete::OldProgressCheck() {
  const auto completed = _districtsCompletedDataController();
  if (!completed) return;
  const std::vector<std::string>& done =
      mapIndex >= 0 ? completed->GetCompletedQuests(mapIndex) : completed->GetCompletedQuestsSum();
  if (info.item.empty()) {
    data->quests.Set(std::string(), static_cast<int>(done.size()));
    return;
  }
  // Each listed quest becomes 1 or 0, so an entry recorded as done goes back to 0 if the
  // controller does not list it.
  for (const std::string& id : data->quests.Keys())
    data->quests.Set(id, std::find(done.begin(), done.end(), id) != done.end() ? 1 : 0);
}
void EventTracker_QuestComplete::Callback(const PlayEvent_QuestComplete& e) {
  // A listed quest is set to 1, not incremented, so completing it twice counts once. The catch-all
  // counter does grow with each completion.
  if (int* counter = info.item.empty() ? nullptr : data->quests.Find(e.questID)) {
    *counter = 1;
  } else if (info.item.empty()) {
    ++data->quests.GetOrAdd(std::string());
  } else {
    return;
  }
  Notify();
}

void EventTracker_Win::OnInit() {
  EnumKeysOrNone(data->fights, info, "EventTracker_Win", EFightType::None);
}
void EventTracker_Win::OldProgressCheck() {
  const auto battles = _districtsBattleDataController();
  if (!battles) return;
  // The catch-all key is looked up like any other, so an empty `item` takes the win count the
  // controller returns for None.
  for (const EFightType type : data->fights.Keys())
    data->fights.Set(type, (mapIndex >= 0 ? battles->GetBattleData(mapIndex, type) : battles->GetBattleDataSum(type)).winCount);
}
void EventTracker_Win::Callback(const PlayEvent_Fight& e) {
  if (e.result != EFightResult::Victory) return;
  int* counter = data->fights.Find(e.battleType);
  // The fallback is for an empty `item` only; a tracker with listed fight types ignores wins of
  // other types. GetOrAdd restores the catch-all counter if the record lacks it.
  if (!counter && info.item.empty()) counter = &data->fights.GetOrAdd(EFightType::None);
  if (!counter) return;
  ++*counter;
  Notify();
}

void EventTracker_ClaimReward::OnInit() {
  EnumKeysOrNone(data->timesClaimed, info, "EventTracker_ClaimReward",
                                          ERewardSourceType::None);
}
void EventTracker_ClaimReward::Callback(const PlayEvent_ClaimReward& e) {
  int* counter = data->timesClaimed.Find(e.sourceType);
  // As with wins, an unlisted source reaches the catch-all counter only when `item` is empty.
  if (!counter && info.item.empty()) counter = &data->timesClaimed.GetOrAdd(ERewardSourceType::None);
  if (!counter) return;
  ++*counter;
  Notify();
}

void EventTracker_WinBoss::OnInit() {
  // An empty `item` is never parsed. If it is empty or not a whole number, an error is logged and
  // `bossID` keeps its current value.
  if (const auto boss = info.item.empty() ? std::nullopt : TrackerKeys::WholeNumber(info.item)) {
    data->bossID = *boss;
  } else {
    engine::Log::Error("WinBoss tracker type requires a boss ID to be specified at goal item.");
  }
}
void EventTracker_WinBoss::Callback(const PlayEvent_WinBoss& e) {
  // Both a victory and the matching boss are needed; once set, the flag is not cleared by later
  // fights.
  if (e.result != EFightResult::Victory || e.bossId != data->bossID) return;
  data->isCompleted = true;
  Notify();
}

void EventTracker_PlayMinigames::OnInit() {
  if (!info.item.empty())
    TrackerKeys::AddEnumKeys(data->minigames, info.item, "EventTracker_PlayMinigames", info.Id);
}
void EventTracker_PlayMinigames::Callback(const PlayEvent_PlayMinigames& e) {
  if (info.item.empty()) {
    ++data->totalMinigamesPlayed;
  } else if (int* counter = data->minigames.Find(e.minigameType)) {
    ++*counter;
  } else {
    return;
  }
  Notify();
}
float EventTracker_PlayMinigames::Progress() {
  // With an empty `item` the map is never filled here, so progress has to come from the separate
  // total.
  if (info.item.empty()) return TrackerDetail::OverGoal(data->totalMinigamesPlayed, info.value);
  return ProgressOfMap(data->minigames);
}

void EventTracker_WinSmall::OnInit() { data->smallWins = 0; }
void EventTracker_WinSmall::Callback(const PlayEvent_WinSmall& e) {
  if (e.result != EFightResult::Victory) return;
  // The comparison is strict: 3 cards against 5 counts, 4 against 4 does not.
  if (e.playerDromakCount < e.enemyDromakCount) ++data->smallWins;
  Notify();
}
float EventTracker_WinSmall::Progress() { return TrackerDetail::OverGoal(data->smallWins, info.value); }

void EventTracker_UpgradeDromak_Levels::OnInit() {
  if (!info.item.empty())
    TrackerKeys::AddNumberKeys(data->dromakLevelsUpgraded, info.item, "EventTracker_UpgradeDromak_Levels", info.Id);
}
void EventTracker_UpgradeDromak_Levels::Callback(const PlayEvent_UpgradeDromak_Levels& e) {
  if (info.item.empty()) {
    // The event carries levels gained, not the level reached, so gains of 2 and then 3 add up to
    // 5.
    data->totalLevelsUpgraded += e.levelsUpgraded;
  } else if (int* levels = data->dromakLevelsUpgraded.Find(e.dromakID)) {
    *levels += e.levelsUpgraded;
  } else {
    return;
  }
  Notify();
}
float EventTracker_UpgradeDromak_Levels::Progress() {
  if (info.item.empty()) return TrackerDetail::OverGoal(data->totalLevelsUpgraded, info.value);
  return ProgressOfMap(data->dromakLevelsUpgraded);
}

void EventTracker_Upgrade_N_Dromaks_Levels::Callback(const PlayEvent_Upgrade_N_Dromaks_Levels& e) {
  // Any card may contribute, so its entry is created at 0 on its first upgrade and then
  // accumulates.
  data->dromakLevelsUpgraded.GetOrAdd(e.dromakID) += e.levelsUpgraded;
  Notify();
}
float EventTracker_Upgrade_N_Dromaks_Levels::Progress() {
  const auto cards = TrackerKeys::WholeNumber(info.item);
  // `item` holds the number of cards here, not a list. Text that is no whole number, or a count
  // below 1, gives 0 and avoids a division by zero.
  if (!cards || *cards < 1) return 0.0f;
  int reached = 0;
  for (const auto& [id, levels] : data->dromakLevelsUpgraded)
    if (levels >= info.value) ++reached;
  return static_cast<float>(reached) / static_cast<float>(*cards);
}

void EventTracker_Authority::Activate(bool progressCheck) {
  BaseEventTracker::Activate(progressCheck);
  // Replaces the recorded amount with the controller's current one, whatever `progressCheck` says.
  // Without a controller the recorded amount stays.
  if (const auto authority = TrackerDetail::Located<IAuthorityController>()) data->authority = authority->Authority();
}
void EventTracker_Authority::Callback(const PlayEvent_Authority& e) {
  // Between activations the amount follows the events, each adding its own share.
  data->authority += e.authority;
  Notify();
}
float EventTracker_Authority::Progress() { return TrackerDetail::OverGoal(data->authority, info.value); }

void EventTracker_PassTutor::Callback(const PlayEvent_PassTutor& e) {
  if (e.tutorialName != info.item) return;
  data->tutorialName = e.tutorialName;
  Notify();
}

void EventTracker_QuestReadyToComplete::Callback(const PlayEvent_QuestReadyToComplete& e) {
  if (!info.item.empty() && info.item != e.questID) return;
  data->progress = e.progress;
  // Partial progress is stored without calling the owner, who is told only once the quest reaches
  // 1.
  if (e.progress >= 1.0f) Notify();
}

void EventTracker_QuestStarted::Callback(const PlayEvent_QuestStarted& e) {
  if (info.item.empty() || info.item == e.questID) Notify();
}
