#pragma once

#include "board/events/GameEventsModel.h"
#include "board/events/IGameEventsStorage.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Keeps the running board events and the forced queue in their own save model. Every change, the
// queue's included, raises the change notification that queues a save.
class GameEventsStorage final : public AbstractPlayerDataStorage<GameEventsModel>, public IGameEventsStorage {
 public:
  using Interfaces = engine::di::Implements<IGameEventsStorage, IPlayerDataStorage, engine::IDisposable>;

  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  std::vector<std::int32_t> AllIds() const override;
  using IGameEventsStorage::TryGetEvent;
  bool TryGetEvent(std::int32_t id, std::shared_ptr<GameEventModel>& data) const override;
  void SetEvent(std::int32_t id, std::shared_ptr<GameEventModel> data) override;
  void RemoveEvent(std::int32_t id) override;
  bool TryGetFirstWaitedEventId(std::int32_t& eventId) const override;
  void EventToQueue(std::int32_t eventId) override;
  void EventDequeue(std::int32_t eventId) override;

 protected:
  void OnValidateData() override;

 private:
  const GameEventsModel& Read() const;
  GameEventsModel& Edit();
};
