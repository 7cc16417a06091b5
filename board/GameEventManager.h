#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "board/events/GameEventSO.h"
#include "board/events/GameEventTypes.h"
#include "content/AssetReference.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"

class GameEventInfoData;
class IGameEventsStorage;
class IEventsDataProvider;

// Runs the board events: a one-off event at a chance-tile stop, a lap event every fifth lap (or on the
// flag), the countdown of the running lap events at each lap and their end. The event to start is the
// first forced id of the saved queue, else a weighted pick among the rows available in the district whose
// template can act now. Lap events are saved and rebuilt from the save at a reload, without acting again.
// A lap row that is running is never started a second time.
class GameEventManager : public engine::Component {
 public:
  // The running manager; null before Init.
  static GameEventManager* inst() { return _instance.get(); }

  // The running lap events, in the order they started.
  std::vector<std::shared_ptr<GameEventSO>> activeEvents;
  // A row's template is the first whose name equals its subtype.
  std::vector<std::shared_ptr<GameEventSO>> gameEventTemplates;
  // Played when a neutral or good event starts, and when a bad one does.
  std::optional<AssetReference> positiveSoundRef;
  std::optional<AssetReference> negativeSoundRef;
  // The next lap completion starts a lap event whatever the count; cleared after that use.
  bool shouldGenerateLapEvent = false;

  // Becomes `inst`, follows the game root's laps and reloads from the save now and whenever the saved
  // model is replaced.
  void Init();
  // Reloads the events from the save and redraws the HUD's counters.
  void OnInit();
  // Starts one event of the type; runs to its end within the call.
  engine::Task<> GenerateGameEvent(EGameEventType eventType);
  // Starts the row with the id when it is available in the district.
  void GenerateGameEvent(std::int32_t id);
  // Starts every goods-price row of the direction and impact that names goods on the board.
  void GenerateAllWarehouseEvent(EGameEventImpact impact, bool isSell);
  // Starts the event of one row; false when nothing started.
  bool CreateGameEvent(const std::shared_ptr<GameEventInfoData>& info);
  void ForcePushEvent(std::int32_t eventId);
  void OnLapCompleted();
  // Ends every running event; the district changed.
  void WipeLapEvents();
  void RemoveEvent(const std::shared_ptr<GameEventSO>& endingEvent);
  void RemoveAllActiveEvents();

  // The first running event whose class is exactly T.
  template <class T>
  bool TryGetEvent(std::shared_ptr<T>& gameEvent) const {
    for (const auto& event : activeEvents)
      if (const auto& held = *event; typeid(held) == typeid(T)) {
        gameEvent = std::static_pointer_cast<T>(event);
        return true;
      }
    gameEvent = nullptr;
    return false;
  }
  // The running events whose class is exactly T, in list order; true in every case.
  template <class T>
  bool TryGetEvents(std::vector<std::shared_ptr<T>>& gameEvents) const {
    gameEvents.clear();
    for (const auto& event : activeEvents)
      if (const auto& held = *event; typeid(held) == typeid(T)) gameEvents.push_back(std::static_pointer_cast<T>(event));
    return true;
  }
  // The running events of the manager in use, none without one.
  template <class T>
  static std::vector<std::shared_ptr<T>> RunningEvents() {
    std::vector<std::shared_ptr<T>> events;
    if (auto* manager = inst()) manager->TryGetEvents(events);
    return events;
  }

  // The template of a row's subtype; null when none has that name.
  std::shared_ptr<GameEventSO> FindTemplate(const std::string& subtype) const;

 protected:
  void OnDestroy() override;

 private:
  bool TryPlayEventFromQueue(EGameEventType eventType);
  std::vector<std::shared_ptr<GameEventInfoData>> GetAvailableEventInfos(EGameEventType eventType) const;
  bool IsRunning(std::int32_t id) const;
  void LoadEvents();
  void EndCopy(const std::shared_ptr<GameEventSO>& copy);
  static void DrawHudEvents();
  static std::shared_ptr<IGameEventsStorage> Storage();
  static std::shared_ptr<IEventsDataProvider> Rows();

  static inline engine::Ref<GameEventManager> _instance;
  engine::SubscriptionToken _lapToken = 0;
  engine::SubscriptionToken _modelToken = 0;
  std::shared_ptr<IGameEventsStorage> _subscribedStorage;
};
