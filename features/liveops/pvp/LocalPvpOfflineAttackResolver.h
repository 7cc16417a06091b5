#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/IDromaksStorage.h"
#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpOfflineAttacks.h"
#include "features/liveops/pvp/IPvpOpponents.h"

// Schedules attack times for the coming days and plays the due ones against the defence squad's power, drawing
// from the game's random source.
class LocalPvpOfflineAttackResolver final : public IPvpOfflineAttackResolver {
 public:
  static constexpr std::int32_t HoursPerDay = 24;

  using Inject = engine::di::Deps<IPvpEventParamsProvider, IPvpOpponentFactory, IPvpDefencePower, IDromaksStorage>;
  using Interfaces = engine::di::Implements<IPvpOfflineAttackResolver>;

  LocalPvpOfflineAttackResolver(std::shared_ptr<IPvpEventParamsProvider> params,
                                std::shared_ptr<IPvpOpponentFactory> opponents,
                                std::shared_ptr<IPvpDefencePower> defence, std::shared_ptr<IDromaksStorage> roster);

  engine::Task<std::vector<PvpAttackRecord>> ResolveDueAttacksAsync(std::vector<engine::DateTime> scheduledUtc,
                                                                    engine::DateTime offlineSinceUtc,
                                                                    engine::DateTime nowUtc,
                                                                    EPvpFightOutcome previousOutcome) override;
  engine::Task<std::vector<engine::DateTime>> ScheduleAttacksAsync(engine::DateTime fromUtc) override;

  // The schedule from `fromUtc`: per day, n attacks a slot of 24 / n hours apart, each pushed later by up to
  // slot / IntervalMod hours (not at all without a positive IntervalMod); generation order, unsorted.
  static std::vector<engine::DateTime> Schedule(const PvpOfflineAttackParams& params, engine::DateTime fromUtc);
  // An attacker's power: top × a factor drawn from the power bounds, shifted down after a lost defence and up
  // after a won one, never below 0.
  static std::int32_t CalculateEnemyTeamPower(const PvpOfflineAttackParams& params, std::int32_t top,
                                              EPvpFightOutcome previous);

 private:
  std::int32_t TopPower() const;

  std::shared_ptr<IPvpEventParamsProvider> _params;
  std::shared_ptr<IPvpOpponentFactory> _opponents;
  std::shared_ptr<IPvpDefencePower> _defence;
  std::shared_ptr<IDromaksStorage> _roster;
};
