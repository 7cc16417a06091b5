#pragma once

#include <cstdint>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "features/liveops/pvp/EPvpFightOutcome.h"
#include "features/liveops/pvp/PvpEventModel.h"

// The attacks made on the player's defence while the game was closed: scheduled at every start during a season
// and resolved at the next one.
class IPvpOfflineAttacksController {
 public:
  virtual ~IPvpOfflineAttacksController() = default;
  // After a batch of at least one attack was resolved and stored.
  virtual engine::Event<>& OnAttacksResolved() = 0;
  // After every write of the schedule.
  virtual engine::Event<>& OnScheduleChanged() = 0;
  // Developer operation: schedules from `days` days ago, resolves up to now and schedules anew.
  virtual engine::Task<> SimulateOfflineDaysAsync(std::int32_t days) = 0;
};

// Computes schedules and attack results on the device; keeps no state.
class IPvpOfflineAttackResolver {
 public:
  virtual ~IPvpOfflineAttackResolver() = default;
  // One record per scheduled time in (offlineSinceUtc, nowUtc], in time order, one attack per frame.
  virtual engine::Task<std::vector<PvpAttackRecord>> ResolveDueAttacksAsync(
      std::vector<engine::DateTime> scheduledUtc, engine::DateTime offlineSinceUtc, engine::DateTime nowUtc,
      EPvpFightOutcome previousOutcome) = 0;
  // Complete when returned.
  virtual engine::Task<std::vector<engine::DateTime>> ScheduleAttacksAsync(engine::DateTime fromUtc) = 0;
};
