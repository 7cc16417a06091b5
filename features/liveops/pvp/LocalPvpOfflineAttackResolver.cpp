/*
 * Lays out future attack times from the season's attack parameters and later turns the due ones
 * into attack records. Scheduling finishes within the call, while resolving is a coroutine that
 * spreads its work over frames. Each attacker's power depends on the outcome before it, so a batch
 * is a chain that starts from the outcome the caller passes in and must run in time order.
 */
#include "features/liveops/pvp/LocalPvpOfflineAttackResolver.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "characters/DromakManager.h"
#include "core/MRandom.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

LocalPvpOfflineAttackResolver::LocalPvpOfflineAttackResolver(std::shared_ptr<IPvpEventParamsProvider> params,
                                                             std::shared_ptr<IPvpOpponentFactory> opponents,
                                                             std::shared_ptr<IPvpDefencePower> defence,
                                                             std::shared_ptr<IDromaksStorage> roster)
    : _params(std::move(params)),
      _opponents(std::move(opponents)),
      _defence(std::move(defence)),
      _roster(std::move(roster)) {}

std::int32_t LocalPvpOfflineAttackResolver::TopPower() const {
  // Without a roster the top power is 0, which makes each attacker's power 0 as well.
  return _roster ? DromakManager::MaxPower(_roster->DromakCards()) : 0;
}

std::vector<engine::DateTime> LocalPvpOfflineAttackResolver::Schedule(const PvpOfflineAttackParams& params,
                                                                      engine::DateTime fromUtc) {
  std::vector<engine::DateTime> times;
  for (std::int32_t day = 0; day < params.MaxStorageDays; ++day) {
    const std::int32_t count = params.GetAttacksCount(day);
    // Skips a day without attacks and keeps the division below from a zero count.
    if (count <= 0) continue;
    const float slot = static_cast<float>(HoursPerDay) / static_cast<float>(count);
    // With 4 attacks and an IntervalMod of 2, a slot is 6 hours and the delay at most 3, so the
    // second attack falls 6 to 9 hours into the day. An IntervalMod below 1 lets a delay outgrow
    // its slot, and times can then come out of order.
    const float jitterBound = params.IntervalMod > 0 ? slot / params.IntervalMod : 0.0f;
    // Days are counted in 24-hour steps from fromUtc, not from midnight.
    const engine::DateTime dayStart = fromUtc + engine::TimeSpan::FromDays(day);
    for (std::int32_t i = 0; i < count; ++i) {
      const float jitter = jitterBound > 0 ? MRandom::Range(0.0f, jitterBound) : 0.0f;
      const float hours = slot * static_cast<float>(i) + jitter;
      times.push_back(dayStart + engine::TimeSpan::FromHours(hours));
    }
  }
  return times;
}

std::int32_t LocalPvpOfflineAttackResolver::CalculateEnemyTeamPower(const PvpOfflineAttackParams& params,
                                                                    std::int32_t top, EPvpFightOutcome previous) {
  // With top 1000, a drawn factor of 1.0 and a drawn shift of 0.25, the power is 750 after a lost
  // defence, 1250 after a won one and 1000 after None.
  float factor = MRandom::Range(params.MinEnemyTeamPowerMod, params.MaxEnemyTeamPowerMod);
  if (previous == EPvpFightOutcome::PlayerLost)
    factor -= MRandom::Range(params.ResultModMin, params.ResultModMax);
  else if (previous == EPvpFightOutcome::PlayerWon)
    factor += MRandom::Range(params.ResultModMin, params.ResultModMax);
  if (factor < 0) factor = 0;
  return static_cast<std::int32_t>(std::trunc(factor * static_cast<float>(top)));
}

engine::Task<std::vector<engine::DateTime>> LocalPvpOfflineAttackResolver::ScheduleAttacksAsync(
    engine::DateTime fromUtc) {
  const PvpOfflineAttackParams* params = _params->HasData() ? _params->OfflineAttacks() : nullptr;
  if (!params) return engine::Task<std::vector<engine::DateTime>>::FromResult(std::vector<engine::DateTime>{});
  return engine::Task<std::vector<engine::DateTime>>::FromResult(Schedule(*params, fromUtc));
}

// The schedule is taken by value, so the coroutine owns its copy across the waits. It also uses
// the resolver's members after each wait, so the resolver must outlive the task.
engine::Task<std::vector<PvpAttackRecord>> LocalPvpOfflineAttackResolver::ResolveDueAttacksAsync(
    std::vector<engine::DateTime> scheduledUtc, engine::DateTime offlineSinceUtc, engine::DateTime nowUtc,
    EPvpFightOutcome previousOutcome) {
  std::vector<PvpAttackRecord> records;
  const PvpOfflineAttackParams* params = _params->HasData() ? _params->OfflineAttacks() : nullptr;
  if (!params || scheduledUtc.empty()) co_return records;
  std::vector<engine::DateTime> due;
  for (const engine::DateTime time : scheduledUtc)
    if (offlineSinceUtc < time && time <= nowUtc) due.push_back(time);
  if (due.empty()) co_return records;
  std::sort(due.begin(), due.end());
  // The parameters are copied: the table may be refreshed between the frames of the batch.
  const PvpOfflineAttackParams attackParams = *params;
  // Both powers are read once, before the first wait, so the whole batch is played against the
  // same values.
  const std::int32_t top = TopPower();
  const std::int32_t defence = _defence->Total();
  EPvpFightOutcome outcome = previousOutcome;
  std::vector<std::string> nicknames;
  std::vector<std::string> avatars;
  for (const engine::DateTime time : due) {
    // One squad generation per frame.
    engine::Wait frame = engine::NextFrame();
    co_await frame;
    const std::int32_t power = CalculateEnemyTeamPower(attackParams, top, outcome);
    std::optional<PvpOpponent> attacker = _opponents->CreateForPower(power, nicknames, avatars);
    // A failed attempt leaves no record and keeps the outcome, so the next attack builds on the
    // last one resolved.
    if (!attacker) continue;
    nicknames.push_back(attacker->NicknameKey);
    avatars.push_back(attacker->AvatarSkinId);
    // A tie goes to the player: defence 500 wins against power 500 and loses against 501.
    outcome = defence < power ? EPvpFightOutcome::PlayerLost : EPvpFightOutcome::PlayerWon;
    PvpAttackRecord record;
    record.Opponent = std::move(*attacker);
    record.TimeUtc = time;
    record.Outcome = outcome;
    record.IsOfflineAttack = true;
    record.IsNew = true;
    record.RevengeUsed = false;
    record.PointsEarned = 0;
    records.push_back(std::move(record));
  }
  co_return records;
}
