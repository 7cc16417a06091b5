/*
 * Declares one tracker class per goal kind, each tying a play event class to the progress record
 * it keeps. The base template is given both types; OnInit seeds the record, Callback changes it
 * when an event arrives, and Progress turns it into the value the owner reads. These methods must
 * agree on which field serves an empty `item` and which a filled one, since several records hold
 * both a map and a total. Some trackers can also rebuild their record from the game state on
 * activation.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/playevents/EFightType.h"
#include "core/playevents/EMinigameType.h"
#include "core/playevents/ERewardSourceType.h"
#include "core/playevents/PlayEvent.h"
#include "engine/collections/OrderedDictionary.h"
#include "goals/trackers/BaseEventTracker.h"
#include "goals/trackers/EventTracker_Dromak.h"

// The trackers of character cards, fights, quests, the shop, the home, rewards, mini-games, the hero,
// tutorials and HUD firsts.

// Never notified; progress 0.
class EventTracker_None : public BaseEventTracker<PlayEvent_None, EventTrackerData> {};

// The hero level against the goal, read at each query.
class EventTracker_ReachLevel : public BaseEventTracker<PlayEvent_ReachLevel, EventTrackerData> {
 public:
  // Reads the hero controller instead of the record, so there is no counter to restore or keep in
  // step.
  float Progress() override;
};

// Cards received per id (every card under 0 with an empty `item`).
class EventTracker_RecieveDromak : public EventTracker_Dromak<PlayEvent_RecieveDromak> {
 protected:
  // With `all` set this is the number of cards owned; otherwise it is the receive count kept in
  // that card's record.
  int GetDromakData(std::int32_t dromakID, bool all) override;
  void Callback(const PlayEvent_RecieveDromak& e) override;
};
// The level reached per listed card; with an empty `item`, the upgrades over all owned cards (the levels
// each gained above its first), so one level-up counts one.
class EventTracker_UpgradeDromak : public EventTracker_Dromak<PlayEvent_UpgradeDromak> {
 protected:
  // With `all` set this is the sum of levels above the first over the roster; otherwise it is the
  // level in that card's record.
  int GetDromakData(std::int32_t dromakID, bool all) override;
  // Takes the event's level for a listed card, but recomputes the whole roster total for an empty
  // `item`.
  void Callback(const PlayEvent_UpgradeDromak& e) override;
};
// The rank reached per card (the highest rank with an empty `item`).
class EventTracker_MergeDromak : public EventTracker_Dromak<PlayEvent_MergeDromak> {
 protected:
  // With `all` set this is the highest rank in the roster; otherwise it is read from that card's
  // record.
  int GetDromakData(std::int32_t dromakID, bool all) override;
  void Callback(const PlayEvent_MergeDromak& e) override;
};

struct EventTracker_BuyInShopData : EventTrackerData {
  // Purchases per product ID, or one catch-all counter when `item` is empty.
  engine::OrderedDictionary<std::string, int> products;
  DROMAK_DERIVED_RECORD(EventTracker_BuyInShopData, EventTrackerData, products)
};
class EventTracker_BuyInShop : public BaseEventTracker<PlayEvent_BuyInShop, EventTracker_BuyInShopData> {
 public:
  using Data = EventTracker_BuyInShopData;
  float Progress() override { return ProgressOfMap(data->products); }

 protected:
  void OnInit() override;
  // Counts purchase events, one each, for products that have a counter.
  void Callback(const PlayEvent_BuyInShop& e) override;
};

struct EventTracker_UpgradeHomeData : EventTrackerData {
  // Level per furniture ID. With an empty `item` the key 0 holds the highest level seen, so 0 is
  // not a piece of furniture there.
  engine::OrderedDictionary<std::int32_t, int> furniture;
  DROMAK_DERIVED_RECORD(EventTracker_UpgradeHomeData, EventTrackerData, furniture)
};
// Furniture levels: the highest one (empty `item`), or the sum of the listed ones, against the goal.
class EventTracker_UpgradeHome : public BaseEventTracker<PlayEvent_UpgradeHome, EventTracker_UpgradeHomeData> {
 public:
  using Data = EventTracker_UpgradeHomeData;
  // Does not use ProgressOfMap like its neighbours, because the listed levels are summed first and
  // compared with the goal as one number.
  float Progress() override;

 protected:
  void OnInit() override;
  // Rereads levels from the live home, or for the highest level from the saved rooms when no home
  // is live.
  void OldProgressCheck() override;
  void Callback(const PlayEvent_UpgradeHome& e) override;
};

struct EventTracker_QuestCompleteData : EventTrackerData {
  // For listed quests the value is a flag, 0 or 1; for the catch-all key it is the number of
  // completed quests.
  engine::OrderedDictionary<std::string, int> quests;
  DROMAK_DERIVED_RECORD(EventTracker_QuestCompleteData, EventTrackerData, quests)
};
class EventTracker_QuestComplete : public BaseEventTracker<PlayEvent_QuestComplete, EventTracker_QuestCompleteData> {
 public:
  using Data = EventTracker_QuestCompleteData;
  // Overridden to run the recount before the base activation whenever `progressCheck` is set.
  void Activate(bool progressCheck) override;
  float Progress() override { return ProgressOfMap(data->quests); }

 protected:
  void OnInit() override;
  // Leaves the record untouched when the completed-quest controller is missing; otherwise
  // overwrites its counters.
  void OldProgressCheck() override;
  void Callback(const PlayEvent_QuestComplete& e) override;
};

struct EventTracker_WinData : EventTrackerData {
  // Victories per fight type, with None as the catch-all key for an empty `item`.
  engine::OrderedDictionary<EFightType, int> fights;
  DROMAK_DERIVED_RECORD(EventTracker_WinData, EventTrackerData, fights)
};
// Listens to the general fight event, so lost fights arrive as well and Callback has to filter
// them out.
class EventTracker_Win : public BaseEventTracker<PlayEvent_Fight, EventTracker_WinData> {
 public:
  using Data = EventTracker_WinData;
  float Progress() override { return ProgressOfMap(data->fights); }

 protected:
  void OnInit() override;
  // Sets each counter to the stored win count, for one district or for all of them depending on
  // `mapIndex`.
  void OldProgressCheck() override;
  void Callback(const PlayEvent_Fight& e) override;
};

struct EventTracker_ClaimRewardData : EventTrackerData {
  // Claims per reward source, with None as the catch-all key for an empty `item`.
  engine::OrderedDictionary<ERewardSourceType, int> timesClaimed;
  DROMAK_DERIVED_RECORD(EventTracker_ClaimRewardData, EventTrackerData, timesClaimed)
};
class EventTracker_ClaimReward : public BaseEventTracker<PlayEvent_ClaimReward, EventTracker_ClaimRewardData> {
 public:
  using Data = EventTracker_ClaimRewardData;
  float Progress() override { return ProgressOfMap(data->timesClaimed); }

 protected:
  void OnInit() override;
  void Callback(const PlayEvent_ClaimReward& e) override;
};

struct EventTracker_WinBossData : EventTrackerData {
  // Parsed from `item` at initialisation and kept beside the result, so a record that replaces
  // this one brings its own boss ID.
  int bossID = 0;
  bool isCompleted = false;
  DROMAK_DERIVED_RECORD(EventTracker_WinBossData, EventTrackerData, bossID, isCompleted)
};
class EventTracker_WinBoss : public BaseEventTracker<PlayEvent_WinBoss, EventTracker_WinBossData> {
 public:
  using Data = EventTracker_WinBossData;
  // All or nothing: the row's goal value plays no part.
  float Progress() override { return data->isCompleted ? 1.0f : 0.0f; }

 protected:
  void OnInit() override;
  void Callback(const PlayEvent_WinBoss& e) override;
};

struct EventTracker_PlayMinigamesData : EventTrackerData {
  // Filled only for a listed `item`; an empty one uses the total below instead.
  engine::OrderedDictionary<EMinigameType, int> minigames;
  // Plays of every kind, counted only when `item` is empty, so this and the map are never advanced
  // by the same event.
  int totalMinigamesPlayed = 0;
  DROMAK_DERIVED_RECORD(EventTracker_PlayMinigamesData, EventTrackerData, minigames, totalMinigamesPlayed)
};
class EventTracker_PlayMinigames : public BaseEventTracker<PlayEvent_PlayMinigames, EventTracker_PlayMinigamesData> {
 public:
  using Data = EventTracker_PlayMinigamesData;
  // Chooses between the total and the map by the same test on `item` that Callback uses; the two
  // must stay matched.
  float Progress() override;

 protected:
  void OnInit() override;
  void Callback(const PlayEvent_PlayMinigames& e) override;
};

struct EventTracker_WinSmallData : EventTrackerData {
  // Grows by one for a victory with strictly fewer cards than the enemy had.
  int smallWins = 0;
  DROMAK_DERIVED_RECORD(EventTracker_WinSmallData, EventTrackerData, smallWins)
};
// Victories with fewer cards than the enemy.
class EventTracker_WinSmall : public BaseEventTracker<PlayEvent_WinSmall, EventTracker_WinSmallData> {
 public:
  using Data = EventTracker_WinSmallData;
  float Progress() override;

 protected:
  // Starts the count again from zero, so a saved record has to be set after initialisation to keep
  // its wins.
  void OnInit() override;
  void Callback(const PlayEvent_WinSmall& e) override;
};

struct EventTracker_UpgradeDromak_LevelsData : EventTrackerData {
  // Levels gained per listed card since tracking began, not the card's current level.
  engine::OrderedDictionary<std::int32_t, int> dromakLevelsUpgraded;
  // Levels gained by any card, used in place of the map when `item` is empty.
  int totalLevelsUpgraded = 0;
  DROMAK_DERIVED_RECORD(EventTracker_UpgradeDromak_LevelsData, EventTrackerData, dromakLevelsUpgraded,
                        totalLevelsUpgraded)
};
// Differs from EventTracker_UpgradeDromak in adding up the gains that events report, without
// consulting the roster or the card records.
class EventTracker_UpgradeDromak_Levels
    : public BaseEventTracker<PlayEvent_UpgradeDromak_Levels, EventTracker_UpgradeDromak_LevelsData> {
 public:
  using Data = EventTracker_UpgradeDromak_LevelsData;
  float Progress() override;

 protected:
  void OnInit() override;
  void Callback(const PlayEvent_UpgradeDromak_Levels& e) override;
};

struct EventTracker_Upgrade_N_Dromaks_LevelsData : EventTrackerData {
  // Levels gained per card, with an entry for every card an event has named, including those still
  // short of the goal.
  engine::OrderedDictionary<std::int32_t, int> dromakLevelsUpgraded;
  DROMAK_DERIVED_RECORD(EventTracker_Upgrade_N_Dromaks_LevelsData, EventTrackerData, dromakLevelsUpgraded)
};
// N cards (the `item`) each gaining the goal's levels.
class EventTracker_Upgrade_N_Dromaks_Levels
    : public BaseEventTracker<PlayEvent_Upgrade_N_Dromaks_Levels, EventTracker_Upgrade_N_Dromaks_LevelsData> {
 public:
  using Data = EventTracker_Upgrade_N_Dromaks_LevelsData;
  // The share of the wanted number of cards that have each gained at least the goal's levels;
  // gains of different cards are not pooled.
  float Progress() override;

 protected:
  // Needs no keys prepared in advance, as any card can count towards the number wanted.
  void Callback(const PlayEvent_Upgrade_N_Dromaks_Levels& e) override;
};

struct EventTracker_AuthorityData : EventTrackerData {
  // The amount read at the last activation plus what later events added.
  int authority = 0;
  DROMAK_DERIVED_RECORD(EventTracker_AuthorityData, EventTrackerData, authority)
};
// The hero's authority against the goal, read at each activation.
class EventTracker_Authority : public BaseEventTracker<PlayEvent_Authority, EventTracker_AuthorityData> {
 public:
  using Data = EventTracker_AuthorityData;
  // Runs the base activation first, then refreshes the amount from the authority controller if
  // there is one.
  void Activate(bool progressCheck) override;
  float Progress() override;

 protected:
  void Callback(const PlayEvent_Authority& e) override;
};

struct EventTracker_PassTutorData : EventTrackerData {
  // Has no value until the tutorial named in `item` is passed; events for other tutorials leave it
  // alone.
  std::optional<std::string> tutorialName;
  DROMAK_DERIVED_RECORD(EventTracker_PassTutorData, EventTrackerData, tutorialName)
};
class EventTracker_PassTutor : public BaseEventTracker<PlayEvent_PassTutor, EventTracker_PassTutorData> {
 public:
  using Data = EventTracker_PassTutorData;
  // Compares the stored name with the row again, so a record holding another tutorial's name gives
  // 0.
  float Progress() override { return data->tutorialName && *data->tutorialName == info.item ? 1.0f : 0.0f; }

 protected:
  void Callback(const PlayEvent_PassTutor& e) override;
};

struct EventTracker_QuestReadyToCompleteData : EventTrackerData {
  std::optional<std::string> QuestId;
  // The latest progress reported for a matching quest. It is replaced by each event, so it can
  // also go down.
  float progress = 0.0f;
  DROMAK_DERIVED_RECORD(EventTracker_QuestReadyToCompleteData, EventTrackerData, QuestId, progress)
};
class EventTracker_QuestReadyToComplete
    : public BaseEventTracker<PlayEvent_QuestReadyToComplete, EventTracker_QuestReadyToCompleteData> {
 public:
  using Data = EventTracker_QuestReadyToCompleteData;
  // Returned as reported, without being measured against the row's goal value.
  float Progress() override { return data->progress; }

 protected:
  void Callback(const PlayEvent_QuestReadyToComplete& e) override;
};

// Has no fields of its own, yet is a separate type so that this kind has its own record class and
// type name.
struct EventTracker_QuestStartedData : EventTrackerData {
  DROMAK_DERIVED_RECORD(EventTracker_QuestStartedData, EventTrackerData)
};
// A trigger: notifies when the quest starts; progress stays 0.
class EventTracker_QuestStarted : public BaseEventTracker<PlayEvent_QuestStarted, EventTracker_QuestStartedData> {
 public:
  using Data = EventTracker_QuestStartedData;

 protected:
  // An empty `item` accepts any quest; otherwise the ID must match exactly. The record is not
  // changed.
  void Callback(const PlayEvent_QuestStarted& e) override;
};

struct EventTracker_BattlePassHUDButtonFirstShowData : EventTrackerData {
  // Turns true at the first event and is not reset by this class, so progress then stays at 1 for
  // this record.
  bool triggered = false;
  DROMAK_DERIVED_RECORD(EventTracker_BattlePassHUDButtonFirstShowData, EventTrackerData, triggered)
};
class EventTracker_BattlePassHUDButtonFirstShow
    : public BaseEventTracker<PlayEvent_BattlePassHUDButtonFirstShow, EventTracker_BattlePassHUDButtonFirstShowData> {
 public:
  using Data = EventTracker_BattlePassHUDButtonFirstShowData;
  float Progress() override { return data->triggered ? 1.0f : 0.0f; }

 protected:
  void Callback(const PlayEvent_BattlePassHUDButtonFirstShow&) override {
    // Set before notifying, so an owner that reads Progress from its callback already sees 1.
    data->triggered = true;
    Notify();
  }
};

// Holds a single flag, since one opening is enough to complete the goal.
struct EventTracker_OpenDistrictSelectionData : EventTrackerData {
  bool triggered = false;
  DROMAK_DERIVED_RECORD(EventTracker_OpenDistrictSelectionData, EventTrackerData, triggered)
};
class EventTracker_OpenDistrictSelection
    : public BaseEventTracker<PlayEvent_OpenDistrictSelection, EventTracker_OpenDistrictSelectionData> {
 public:
  using Data = EventTracker_OpenDistrictSelectionData;
  float Progress() override { return data->triggered ? 1.0f : 0.0f; }

 protected:
  // The event's content is not used; its arrival alone completes the goal, and a repeat notifies
  // again without changing progress.
  void Callback(const PlayEvent_OpenDistrictSelection&) override {
    data->triggered = true;
    Notify();
  }
};

// Each record type is paired with its own text name. The three card trackers share one template,
// but every instantiation has a distinct Data type and so needs a separate entry. A new tracker
// with its own record needs one here too.
DROMAK_TYPE(EventTracker_Dromak<PlayEvent_RecieveDromak>::Data,
            "EventTracker_Dromak`1+Data[[PlayEvent_RecieveDromak, Dromak.Game]]")
DROMAK_TYPE(EventTracker_Dromak<PlayEvent_UpgradeDromak>::Data,
            "EventTracker_Dromak`1+Data[[PlayEvent_UpgradeDromak, Dromak.Game]]")
DROMAK_TYPE(EventTracker_Dromak<PlayEvent_MergeDromak>::Data,
            "EventTracker_Dromak`1+Data[[PlayEvent_MergeDromak, Dromak.Game]]")
DROMAK_TYPE(EventTracker_BuyInShop::Data, "EventTracker_BuyInShop+Data")
DROMAK_TYPE(EventTracker_UpgradeHome::Data, "EventTracker_UpgradeHome+Data")
DROMAK_TYPE(EventTracker_QuestComplete::Data, "EventTracker_QuestComplete+Data")
DROMAK_TYPE(EventTracker_Win::Data, "EventTracker_Win+Data")
DROMAK_TYPE(EventTracker_ClaimReward::Data, "EventTracker_ClaimReward+Data")
DROMAK_TYPE(EventTracker_WinBoss::Data, "EventTracker_WinBoss+Data")
DROMAK_TYPE(EventTracker_PlayMinigames::Data, "EventTracker_PlayMinigames+Data")
DROMAK_TYPE(EventTracker_WinSmall::Data, "EventTracker_WinSmall+Data")
DROMAK_TYPE(EventTracker_UpgradeDromak_Levels::Data, "EventTracker_UpgradeDromak_Levels+Data")
DROMAK_TYPE(EventTracker_Upgrade_N_Dromaks_Levels::Data, "EventTracker_Upgrade_N_Dromaks_Levels+Data")
DROMAK_TYPE(EventTracker_Authority::Data, "EventTracker_Authority+Data")
DROMAK_TYPE(EventTracker_PassTutor::Data, "EventTracker_PassTutor+Data")
DROMAK_TYPE(EventTracker_QuestReadyToComplete::Data, "EventTracker_QuestReadyToComplete+Data")
DROMAK_TYPE(EventTracker_QuestStarted::Data, "EventTracker_QuestStarted+Data")
DROMAK_TYPE(EventTracker_BattlePassHUDButtonFirstShow::Data, "EventTracker_BattlePassHUDButtonFirstShow+Data")
DROMAK_TYPE(EventTracker_OpenDistrictSelection::Data, "EventTracker_OpenDistrictSelection+Data")
