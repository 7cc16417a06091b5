/*
 * Defines the payloads that game code hands to the bus, from one abstract root through a template
 * to final leaf classes. The template argument fixes what type() returns, so an event's kind can't
 * drift from its class and needs no field. Publishers set the public fields before triggering, and
 * a listener hears just the class it subscribed to. A new kind therefore takes a new PlayEventType
 * value and a leaf class here. tag() answers the same number for the whole family, while type()
 * tells its members apart.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/playevents/EDiceRollContext.h"
#include "core/AppEvent.h"
#include "core/playevents/Collectable.h"
#include "core/EItemType.h"
#include "core/playevents/ERewardSourceType.h"
#include "core/playevents/EMinigameType.h"
#include "core/playevents/ShopData.h"
#include "core/playevents/EFightResult.h"
#include "core/playevents/EFightType.h"
#include "core/playevents/PlayEventType.h"
#include "core/playevents/EStatType.h"

// A game fact published on the MEvent bus the moment it happens. Publishers build a fresh event, fill
// its fields and trigger it; listeners subscribe to one concrete class, since the bus delivers by exact
// class. Events are never stored or reused.
class PlayEvent : public AppEvent {
 public:
  // Every play event belongs to the quest group of bus events.
  static constexpr std::int32_t kQuestTag = 1;
  // A failing listener is logged and the others still hear the event: a goal tracker's fault must not
  // undo the game action that published it.
  static constexpr bool isolatesListeners = true;

  // Pure only to make the class abstract, as the other virtuals declared here have bodies.
  ~PlayEvent() override = 0;

  std::int32_t tag() const override { return kQuestTag; }
  virtual PlayEventType type() const { return PlayEventType::None; }
};

// A pure destructor still needs a body, because derived destructors call it; inline lets several
// source files include this header without duplicate definitions.
inline PlayEvent::~PlayEvent() = default;

// The base of each concrete class: answers the class's constant.
template <PlayEventType Type>
class PlayEventOf : public PlayEvent {
 public:
  // Readable from the class alone, so generic code can map a class to its kind without building an
  // event.
  static constexpr PlayEventType kType = Type;
  PlayEventType type() const override { return Type; }
};

// The concrete events, one per PlayEventType value. Numbers start at 0, strings empty and flags false;
// the goods counts start at 1 unit.
class PlayEvent_None final : public PlayEventOf<PlayEventType::None> {};
// Carries no payload, so a listener that needs the level has to look it up elsewhere.
class PlayEvent_ReachLevel final : public PlayEventOf<PlayEventType::ReachLevel> {};
class PlayEvent_QuestComplete final : public PlayEventOf<PlayEventType::QuestComplete> {
 public:
  std::string questID;
};
class PlayEvent_Collect final : public PlayEventOf<PlayEventType::Collect> {
 public:
  // None also covers item types without a counterpart in Collectable, so compare this before
  // counting the amount.
  Collectable entity = Collectable::None;
  int amount = 0;
};
class PlayEvent_ReachMap final : public PlayEventOf<PlayEventType::ReachMap> {
 public:
  int mapIndex = 0;
};
class PlayEvent_ReachTile final : public PlayEventOf<PlayEventType::ReachTile> {
 public:
  std::string tileID;
};
class PlayEvent_PassTile final : public PlayEventOf<PlayEventType::PassTile> {
 public:
  std::string tileID;
};
class PlayEvent_BuyTile final : public PlayEventOf<PlayEventType::BuyTile> {
 public:
  std::string tileID;
};
class PlayEvent_UpgradeTile final : public PlayEventOf<PlayEventType::UpgradeTile> {
 public:
  std::string tileID;
  int level = 0;
};
class PlayEvent_GetKiosk final : public PlayEventOf<PlayEventType::GetKiosk> {
 public:
  std::string kioskID;
};
// Has the same field as the reclaim event below, yet with delivery by exact class a subscriber to
// one never hears the other.
class PlayEvent_ClaimKiosk final : public PlayEventOf<PlayEventType::ClaimKiosk> {
 public:
  std::string kioskID;
};
class PlayEvent_ReclaimKiosk final : public PlayEventOf<PlayEventType::ReclaimKiosk> {
 public:
  std::string kioskID;
};
class PlayEvent_RecieveDromak final : public PlayEventOf<PlayEventType::RecieveDromak> {
 public:
  int dromakID = 0;
  int count = 0;
};
class PlayEvent_UpgradeDromak final : public PlayEventOf<PlayEventType::UpgradeDromak> {
 public:
  int dromakID = 0;
  int level = 0;
};
class PlayEvent_MergeDromak final : public PlayEventOf<PlayEventType::MergeDromak> {
 public:
  int dromakID = 0;
  int rank = 0;
};
class PlayEvent_Fight final : public PlayEventOf<PlayEventType::Fight> {
 public:
  EFightType battleType = EFightType::None;
  EFightResult result = EFightResult::None;
};
class PlayEvent_BuyInShop final : public PlayEventOf<PlayEventType::BuyInShop> {
 public:
  // Held by value, so the event doesn't depend on the publisher's record staying alive.
  ShopData productInfo;
};
class PlayEvent_UpgradeHome final : public PlayEventOf<PlayEventType::UpgradeHome> {
 public:
  int furnitureID = 0;
  int level = 0;
};
class PlayEvent_BuyGoods final : public PlayEventOf<PlayEventType::BuyGoods> {
 public:
  std::string goodID;
  // Starts at 1, so a single-unit purchase needs only goodID filled in.
  int amount = 1;
};
class PlayEvent_SellGoods final : public PlayEventOf<PlayEventType::SellGoods> {
 public:
  std::string goodID;
  int amount = 1;
};
class PlayEvent_EscapeJail final : public PlayEventOf<PlayEventType::EscapeJail> {
 public:
  int attempts = 0;
};
// Carries the two dice alone. DiceRolled further down adds the context and is a separate kind (48
// against 21), so listening to one doesn't cover the other.
class PlayEvent_RollDice final : public PlayEventOf<PlayEventType::RollDice> {
 public:
  int dieA = 0;
  int dieB = 0;
};
class PlayEvent_UpgradeStat final : public PlayEventOf<PlayEventType::UpgradeStat> {
 public:
  EStatType statType = EStatType::None;
  std::string tileID;
  int level = 0;
};
class PlayEvent_AchievementComplete final : public PlayEventOf<PlayEventType::AchievementComplete> {
 public:
  std::string achievementID;
};
class PlayEvent_DailyComplete final : public PlayEventOf<PlayEventType::DailyComplete> {
 public:
  std::string dailyID;
};
class PlayEvent_ClaimReward final : public PlayEventOf<PlayEventType::ClaimReward> {
 public:
  ERewardSourceType sourceType = ERewardSourceType::None;
};
// Identified by tileID, as are the two events after it, whereas the get, claim and reclaim events
// above carry a kioskID.
class PlayEvent_BuyKiosk final : public PlayEventOf<PlayEventType::BuyKiosk> {
 public:
  std::string tileID;
};
class PlayEvent_BuyBusiness final : public PlayEventOf<PlayEventType::BuyBusiness> {
 public:
  std::string tileID;
};
class PlayEvent_ConquereKiosk final : public PlayEventOf<PlayEventType::ConquereKiosk> {
 public:
  std::string tileID;
};
class PlayEvent_WinBoss final : public PlayEventOf<PlayEventType::WinBoss> {
 public:
  // The outcome travels with the event, so a listener that counts wins should compare this with
  // Victory.
  EFightResult result = EFightResult::None;
  int bossId = 0;
};
class PlayEvent_CloseTile final : public PlayEventOf<PlayEventType::CloseTile> {};
class PlayEvent_CloseChanceEvent final : public PlayEventOf<PlayEventType::CloseChanceEvent> {};
class PlayEvent_PlayMinigames final : public PlayEventOf<PlayEventType::PlayMinigames> {
 public:
  // The enum has no None, so an event left unfilled reads as Lottery; publishers must set this for
  // the other games.
  EMinigameType minigameType = EMinigameType::Lottery;
};
class PlayEvent_WinSmall final : public PlayEventOf<PlayEventType::WinSmall> {
 public:
  EFightType battleType = EFightType::None;
  EFightResult result = EFightResult::None;
  int playerDromakCount = 0;
  int enemyDromakCount = 0;
};
class PlayEvent_UpgradeDromak_Levels final : public PlayEventOf<PlayEventType::UpgradeDromak_Levels> {
 public:
  int dromakID = 0;
  int levelsUpgraded = 0;
};
// Same fields as UpgradeDromak_Levels but its own kind, 35 against 34, so reaching the listeners
// of both takes two triggers.
class PlayEvent_Upgrade_N_Dromaks_Levels final : public PlayEventOf<PlayEventType::Upgrade_N_Dromaks_Levels> {
 public:
  int dromakID = 0;
  int levelsUpgraded = 0;
};
class PlayEvent_GetVovurido final : public PlayEventOf<PlayEventType::GetVovurido> {
 public:
  std::string goodsID;
};
class PlayEvent_Spend final : public PlayEventOf<PlayEventType::Spend> {
 public:
  // An EItemType, while Collect uses Collectable: the two enums are separate types, so don't cast
  // or compare numbers across them.
  EItemType entity = EItemType::None;
  int amount = 0;
};
class PlayEvent_SpendShop final : public PlayEventOf<PlayEventType::SpendShop> {
 public:
  int amount = 0;
};
class PlayEvent_ThrowDouble final : public PlayEventOf<PlayEventType::ThrowDouble> {
 public:
  int value = 0;
};
class PlayEvent_OwnANDPay final : public PlayEventOf<PlayEventType::OwnANDPay> {};
class PlayEvent_UpgradeKioskbyGoodsID final : public PlayEventOf<PlayEventType::UpgradeKioskbyGoodsID> {
 public:
  std::string goodsID;
  int newLevel = 0;
};
class PlayEvent_PassTutor final : public PlayEventOf<PlayEventType::PassTutor> {
 public:
  std::string tutorialName;
  bool forced = false;
};
class PlayEvent_Authority final : public PlayEventOf<PlayEventType::Authority> {
 public:
  int authority = 0;
};
class PlayEvent_QuestReadyToComplete final : public PlayEventOf<PlayEventType::QuestReadyToComplete> {
 public:
  std::string questID;
  float progress = 0.0f;
};
class PlayEvent_QuestStarted final : public PlayEventOf<PlayEventType::QuestStarted> {
 public:
  std::string questID;
};
class PlayEvent_BattlePassHUDButtonFirstShow final
    : public PlayEventOf<PlayEventType::BattlePassHUDButtonFirstShow> {};
class PlayEvent_OpenDistrictSelection final : public PlayEventOf<PlayEventType::OpenDistrictSelection> {};
class PlayEvent_DiceRolled final : public PlayEventOf<PlayEventType::DiceRolled> {
 public:
  int diceA = 0;
  int diceB = 0;
  // Move is both the default and a real answer, so jail and granny rolls must set this or they
  // pass for moves.
  EDiceRollContext context = EDiceRollContext::Move;
};
class PlayEvent_EnemyDefeat final : public PlayEventOf<PlayEventType::EnemyDefeat> {
 public:
  int defeatedCount = 0;
  // Stays None until set, so a listener filtering on one kind of fight misses an event published
  // without it.
  EFightType battleType = EFightType::None;
};
