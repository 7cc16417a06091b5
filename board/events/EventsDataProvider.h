/*
 * Holds the board events for the rest of the game, filled from the remote configs in one step and
 * then only read. Before InitializeConfig has run, the list is empty and each lookup misses.
 */
#pragma once

#include <memory>
#include <vector>

#include "board/events/IEventsDataProvider.h"
#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Reads the Events table once, in the configuration phase of the start-up.
class EventsDataProvider final : public IEventsDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IEventsDataProvider, IConfigDataProviderInitializer>;

  explicit EventsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
      : _remoteConfigs(std::move(remoteConfigs)) {}

  void InitializeConfig() override;

  // Gives the list itself, not a copy; another InitializeConfig would change it under the caller.
  const std::vector<std::shared_ptr<GameEventInfoData>>& AllEvents() const override { return _gameEventInfos; }
  std::vector<std::shared_ptr<GameEventInfoData>> GetAvailableEvents(EGameEventType type) const override;
  std::shared_ptr<GameEventInfoData> GetEventInfoByID(std::int32_t eventId) const override;
  bool TryGetEventInfo(std::int32_t eventId, std::string_view subtype,
                       std::shared_ptr<GameEventInfoData>& eventInfo) const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  // Rows are shared, so one handed out stays alive after the list is cleared.
  std::vector<std::shared_ptr<GameEventInfoData>> _gameEventInfos;
};
