/*
 * Registers console commands that shift the game clock's developer offset or change the time
 * scale. Both commands that move the clock go through one helper, which reads the game time on
 * each side of the change and moves the stored days since the last purchase by the difference in
 * dates. The handlers are static and reach their state through TimeManager, engine::Time and the
 * service locator, so the object itself holds nothing after its constructor has run.
 */
#include "core/TimeManagementCheats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/DevCommands.h"
#include "core/IOfferFinanceConditionsStorage.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {

constexpr const char* kTimeCheatsName = "TimeManagementCheats";

void LogGameTime() { engine::Log::Info(fmt::format("Текущее время: {0}", TimeManager::UtcNow().ToString())); }

// Moves the days since the last purchase of a paying player by the whole days between the dates of the
// game's UTC time before and after a clock change.
void ShiftPurchaseDays(engine::DateTime before, engine::DateTime after) {
  // Dates are compared, not the raw span: 23:30 plus one hour counts 1 day, while 01:00 plus
  // twenty hours counts 0. Going back over midnight gives a negative count.
  const auto days = static_cast<std::int32_t>(std::lround((after.Date() - before.Date()).TotalDays()));
  if (days == 0) return;
  const auto storage = LocatedService<IOfferFinanceConditionsStorage>();
  if (!storage || !storage->IsFirstPurchaseMade()) return;
  // Clamped at zero for jumps back: 2 stored days and a change of -5 give 0, not -3.
  storage->SetDaysAfterLastPurchase(std::max(0, storage->DaysAfterLastPurchase() + days));
  engine::Log::Info(
      fmt::format("[{0}]: days_from_last_purchase={1}", kTimeCheatsName, storage->DaysAfterLastPurchase()));
}

// The old time has to be read before the offset is replaced, since UtcNow already includes the
// offset.
void SetOffsetAndShiftDays(engine::TimeSpan offset) {
  const engine::DateTime before = TimeManager::UtcNow();
  TimeManager::SetDebugOffset(offset);
  ShiftPurchaseDays(before, TimeManager::UtcNow());
  LogGameTime();
}

}  // namespace

TimeManagementCheats::TimeManagementCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                           std::shared_ptr<GameConfigSO> config) {
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("time_add", "Добавляет указанные часы, минуты, секунды к текущему времени",
               &TimeManagementCheats::Cmd_TimeAdd, {{"hours", "0"}, {"minutes", "0"}, {"seconds", "0"}});
  console->Add("time_set_utc", "Устанавливает текущее время в UTC", &TimeManagementCheats::Cmd_TimeSetUtc,
               {{"hours", "0"}, {"minutes", "0"}, {"seconds", "0"}});
  console->Add("time_get_utc", "Показывает текущее время в UTC", &TimeManagementCheats::Cmd_TimeGetUtc);
  console->Add("game_speed",
               "Устанавливает скорость игры. 1 - стандартная скорость, 2 и выше - во сколько раз игра быстрее",
               &TimeManagementCheats::Cmd_GameSpeed, {{"speed", "1"}});
}

void TimeManagementCheats::Cmd_TimeAdd(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
  // Added to the current offset, so repeated calls build up: one hour entered twice moves the
  // clock two hours.
  SetOffsetAndShiftDays(TimeManager::DebugOffset() + engine::TimeSpan(hours, minutes, seconds));
}

void TimeManagementCheats::Cmd_TimeSetUtc(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
  const engine::TimeSpan target(hours, minutes, seconds);
  // Measured from the clock without its offset, or an earlier offset would be counted in the new
  // one. With the clock at 10:00 and a target of 08:30 the offset becomes -1:30, on the same date.
  SetOffsetAndShiftDays(target - TimeManager::ClockUtcNow().TimeOfDay());
}

void TimeManagementCheats::Cmd_TimeGetUtc() { LogGameTime(); }

void TimeManagementCheats::Cmd_GameSpeed(float speed) {
  // Written as a negated comparison so that NaN is refused too; `speed <= 0` would let it through.
  if (!(speed > 0)) {
    engine::Log::Error("[TimeManagementCheats]: Скорость игры должна быть больше 0.");
    return;
  }
  engine::Time::SetTimeScale(speed);
  engine::Log::Info(fmt::format("[{0}]: Скорость игры установлена: {1}x ", kTimeCheatsName, speed));
}
