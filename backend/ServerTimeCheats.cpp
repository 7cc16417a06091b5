/*
 * Registers five console commands that show, sync, check and switch the server clock, and writes
 * their results to the log. Each command looks the clock up anew and does nothing more when
 * FindClock comes back empty. Sync and Check leave their reports to coroutines that finish on
 * their own, while Status, On and Off log before they return.
 */
#include "backend/ServerTimeCheats.h"

#include <exception>
#include <string>

#include "core/IServerClock.h"
#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Task.h"
#include "engine/text/Format.h"

namespace {

const char* CheatBool(bool value) {
  return value ? "True" : "False";
}

// Takes the pointer by value, so the coroutine itself keeps the clock alive after the command has
// returned.
engine::Task<> SyncAndReport(std::shared_ptr<IServerClock> clock) {
  engine::Task<> wait =
      clock->WaitForSyncAsync(engine::TimeSpan::FromSeconds(ServerTimeCheats::SyncWaitSeconds), {});
  co_await wait;
  engine::Log::Info(clock->GetStatusReport());
}

// Logs the result whatever its status, so a failed check gives a line too; a missing tolerance,
// code or error prints as empty text.
engine::Task<> CheckAndReport(std::shared_ptr<IServerClock> clock) {
  engine::Task<ServerTimeCheckResult> check = clock->CheckDeviceClockAsync({});
  const ServerTimeCheckResult result = co_await check;
  // The invariant culture keeps the number format the same on every device: a drift of 1.5 prints
  // as 1.500, not 1,500.
  const auto& invariant = engine::CultureInfo::Invariant();
  std::string line = engine::text::Format(invariant, "[ServerClock] check: status={0} http={1} inSync={2} ",
                                          engine::Enum::ToString(result.Status), result.HttpCode,
                                          CheatBool(result.Data.InSync));
  line += engine::text::Format(
      invariant, "drift={0:F3}s (плюс — часы устройства спешат) tolerance={1} ", result.Data.DriftSeconds,
      result.Data.ToleranceSeconds ? std::to_string(*result.Data.ToleranceSeconds) : std::string());
  line += "code=" + result.Data.Code.value_or("") + " error=" + result.Error.value_or("");
  engine::Log::Info(line);
}

}  // namespace

ServerTimeCheats::ServerTimeCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("server_time_status",
               "Состояние серверного времени: смещение, RTT, допуск, последняя синхронизация",
               &ServerTimeCheats::Status);
  console->Add("server_time_sync", "Принудительная синхронизация с сервером", &ServerTimeCheats::Sync);
  console->Add("server_time_check", "Сверка часов устройства с сервером (POST /api/v1/time/check)",
               &ServerTimeCheats::Check);
  console->Add("server_time_on", "Включить серверное время до конца сессии", &ServerTimeCheats::On);
  console->Add("server_time_off", "Выключить серверное время до конца сессии (часы устройства)",
               &ServerTimeCheats::Off);
}

std::shared_ptr<IServerClock> ServerTimeCheats::FindClock() {
  ServiceLocator* locator = ServiceLocator::Instance();
  // Instance() may be null, which counts the same as a locator that has no clock.
  std::shared_ptr<IServerClock> clock = locator ? locator->Get<IServerClock>() : nullptr;
  if (!clock) engine::Log::Error("[ServerClock] IServerClock не найден");
  return clock;
}

void ServerTimeCheats::Status() {
  if (const auto clock = FindClock()) engine::Log::Info(clock->GetStatusReport());
}

void ServerTimeCheats::Sync() {
  const auto clock = FindClock();
  if (!clock) return;
  clock->RequestSync();
  // The console goes on; the report follows the sync.
  SyncAndReport(clock).Forget();
}

void ServerTimeCheats::Check() {
  if (const auto clock = FindClock()) CheckAndReport(clock).Forget();
}

void ServerTimeCheats::On() {
  const auto clock = FindClock();
  if (!clock) return;
  // The override outranks the settings' flag in ServerClockService::IsEnabled. The report is
  // logged right away, without waiting for a sync.
  clock->SetEnabledOverride(true);
  engine::Log::Info(clock->GetStatusReport());
}

void ServerTimeCheats::Off() {
  const auto clock = FindClock();
  if (!clock) return;
  // False is an override too, not the lack of one: it turns server time off even where the
  // settings enable it.
  clock->SetEnabledOverride(false);
  engine::Log::Info(clock->GetStatusReport());
}
