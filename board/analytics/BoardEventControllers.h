#pragma once

#include <memory>
#include <string>

#include "board/analytics/IGameSessionEvents.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "goals/quests/IQuestManager.h"
#include "platform/AbstractEventController.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/districts/IMapsBalanceStorage.h"

class QuestInfoData;

// The common block then the balance block, once for every time the game raises one of its facts.
class GameFactBalanceEventController : public AbstractEventController {
 protected:
  using FactOf = engine::Event<>& (IGameSessionEvents::*)();
  GameFactBalanceEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                 std::shared_ptr<IGameLoadState> gameLoadState, const char* ownerName,
                                 const char* eventName, FactOf fact);
  ~GameFactBalanceEventController() override;

  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnFact();

  const char* _ownerName;
  const char* _eventName;
  FactOf _fact;
  engine::Ref<IGameSessionEvents> _game;
};

// "Lap": every counted lap.
class LapEventController final : public GameFactBalanceEventController {
 public:
  static constexpr const char* EventName = "Lap";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;
  LapEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                     std::shared_ptr<IGameLoadState> gameLoadState);
};

// "StatsSessionStart": every new play session, with the player's balances.
class StatsSessionStartEventController final : public GameFactBalanceEventController {
 public:
  static constexpr const char* EventName = "StatsSessionStart";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;
  StatsSessionStartEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                   std::shared_ptr<IGameLoadState> gameLoadState);
};

// "Map" with its "Status": "StartThisMap" when a district is reached, "UnlockNextMap" when a quest to reach
// a district becomes active (an immediate repeat of the same quest is dropped) and "FinishThisMap" when a
// district change begins; then the balance block.
class MapEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "Map";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;
  MapEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                     std::shared_ptr<IGameLoadState> gameLoadState);
  ~MapEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void Send(const char* status);
  void OnQuestActivated(const QuestInfoData& quest);
  void OnMapChangingBegun();

  std::string _lastUnlockQuestId;
  engine::Ref<IGameSessionEvents> _game;
  engine::Ref<IQuestManager> _questManager;
};

// "StatsArea": the district being left, when a district change begins: its kiosks and businesses held and
// in all, the board's top income of a lap and the roubles earned in the district.
class StatsAreaEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "StatsArea";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IDistrictsStorage, IMapsBalanceStorage, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;
  StatsAreaEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                           std::shared_ptr<IDistrictsStorage> districtsStorage,
                           std::shared_ptr<IMapsBalanceStorage> mapsBalanceStorage,
                           std::shared_ptr<IGameLoadState> gameLoadState);
  ~StatsAreaEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnMapChangingBegun();

  std::shared_ptr<IDistrictsStorage> _districtsStorage;
  std::shared_ptr<IMapsBalanceStorage> _mapsBalanceStorage;
  engine::Ref<IGameSessionEvents> _game;
};

// "GetBusiness": a business bought, a kiosk bought or a kiosk won in a fight, with the player's strength
// and, for a kiosk, the strength of the gang standing on it. Reporting reads the board and writes nothing:
// a kiosk without a gang reports 0.
class GetBusinessEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "GetBusiness";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;
  GetBusinessEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                             std::shared_ptr<IGameLoadState> gameLoadState);
  ~GetBusinessEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void Send(const std::string& tileId, const char* mechanicDetail, const char* status);
};
