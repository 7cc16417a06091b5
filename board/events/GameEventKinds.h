#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/events/GameEventSO.h"
#include "characters/DromakCard.h"
#include "economy/currency/Currency.h"
#include "core/EItemType.h"
#include "engine/scene/Object.h"
#include "core/playevents/EStatType.h"

class MapTile;
class MapTile_Business;
class MapTile_Kiosk;

// The board event kinds that act once, in OnStart. A kind that finds nothing to act on opens no screen.

// Places n enemy attacks (n the drawn value cut toward zero) on acquired kiosks; needs MinValue of them.
class GameEvent_AddEnemies final : public GameEventKind<GameEvent_AddEnemies> {
 public:
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
};

// Every captured kiosk is taken back.
class GameEvent_RemoveEnemies final : public GameEventKind<GameEvent_RemoveEnemies> {
 public:
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
};

// A neutral business chosen at random becomes the player's.
class GameEvent_BusinesForFree final : public GameEventKind<GameEvent_BusinesForFree> {
 public:
  engine::Ref<MapTile_Business> acquiredTile;
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
  std::string GetValuesAsString() const override;
  std::string GetAdditionalLocalisation() const override;
};

// A neutral trade kiosk chosen at random becomes the player's.
class GameEvent_KioskforFree final : public GameEventKind<GameEvent_KioskforFree> {
 public:
  engine::Ref<MapTile_Kiosk> acquiredTile;
  MapTile_Kiosk* Kiosk() const { return acquiredTile.get(); }
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
  std::string GetValuesAsString() const override;
  std::string GetAdditionalLocalisation() const override;
};

// Gives or takes an amount of one item type: for roubles a share of the board's maximum lap income, else
// the drawn value; never more than the player holds, and at least MinCurrency roubles when it comes to 0.
class GameEvent_CurrencyChange final : public GameEventKind<GameEvent_CurrencyChange> {
 public:
  static constexpr std::int32_t MinCurrency = 100;
  EItemType ItemType = EItemType::RUB;
  Currency currency;
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
  std::string GetValuesAsString() const override;
};

// Fills the free space of the acquired kiosks, of the goods the arguments name (whole ids or their last
// part) or of every goods.
class GameEvent_GetGoods final : public GameEventKind<GameEvent_GetGoods> {
 public:
  // Goods id -> goods given, in the order first given.
  std::vector<std::pair<std::string, std::int32_t>> goodsGiven;
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
  std::string GetValuesAsString() const override;

 private:
  void Fill(MapTile_Kiosk& kiosk);
};

// Adds (or, for a bad row, takes) a share of a kiosk's capacity of its goods; the kiosks are those whose
// goods id ends in a part the arguments name.
class GameEvent_GoodsChange final : public GameEventKind<GameEvent_GoodsChange> {
 public:
  // The change the kiosk took: the drawn one limited to its stock below and its free space above.
  std::int32_t goods = 0;
  engine::Ref<MapTile_Kiosk> _mapTileKiosk;
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
  std::string GetValuesAsString() const override;

 private:
  static std::vector<MapTile_Kiosk*> Candidates(const GameEventInfoData& info);
};

// Teleports the hero after one second to a random tile of the type the first argument names; jail,
// fight and granny tiles open their own flow instead of the screen.
class GameEvent_MoveTo final : public GameEventKind<GameEvent_MoveTo> {
 public:
  engine::Ref<MapTile> _mapTile;
  MapTile* RandomTile() const { return _mapTile.get(); }
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
  std::string GetAdditionalLocalisation() const override;
};

// Adds the drawn energy (a negative value takes energy, not below 0).
class GameEvent_MovesChange final : public GameEventKind<GameEvent_MovesChange> {
 public:
  std::int32_t energy = 0;
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
  std::string GetValuesAsString() const override;
};

// Has no effect of its own.
class GameEvent_PowerChange final : public GameEventKind<GameEvent_PowerChange> {};

// Every acquired kiosk sells its whole stock with the lap sale's income rules.
class GameEvent_SellAllGoods final : public GameEventKind<GameEvent_SellAllGoods> {
 public:
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
};

// An acquired business below its top level goes up one level.
class GameEvent_UpgradeBusiness final : public GameEventKind<GameEvent_UpgradeBusiness> {
 public:
  engine::Ref<MapTile_Business> upgradedBusiness;
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
  std::string GetValuesAsString() const override;
  std::string GetAdditionalLocalisation() const override;
};

// One upgradable stat of an acquired kiosk below its top level goes up one step.
class GameEvent_UpgradeKiosk final : public GameEventKind<GameEvent_UpgradeKiosk> {
 public:
  engine::Ref<MapTile_Kiosk> upgradedKiosk;
  EStatType upgradedStat = EStatType::None;
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
  std::string GetValuesAsString() const override;
  std::string GetAdditionalLocalisation() const override;
};

// A card below its maximum level gains the experience of its level.
class GameEvent_UpgradeDromak final : public GameEventKind<GameEvent_UpgradeDromak> {
 public:
  void OnStart(bool showWindow) override;
  bool IsAvailable(GameEventInfoData& info) const override;
  std::string GetValuesAsString() const override;
  std::string GetAdditionalLocalisation() const override;
  // The card the last start upgraded; none before.
  const std::optional<DromakCard>& UpgradedDromak() const { return _upgradedDromak; }

 private:
  std::optional<DromakCard> _upgradedDromak;
};
