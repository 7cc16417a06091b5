/*
 * Registers the raid's console commands and carries them out on the live raid services. Each
 * command looks its services up when it runs, checks that the raid is in a fitting state, and only
 * then changes anything, so a refused command leaves the raid as it was. Stage jumps and
 * completion write to the raid storage and then go on through the raid controller's own methods.
 * Results and errors are logged and returned as the same text, except for opening the screen,
 * which reports later from a coroutine.
 */
#include "features/raids/RaidCheats.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/DevCommands.h"
#include "core/ServiceLocator.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "features/raids/IDromakInteractionController.h"
#include "features/raids/IPerksController.h"
#include "features/raids/IRaidBuffsDataProvider.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidFightHudView.h"
#include "features/raids/IRaidLaunchScreenController.h"
#include "features/raids/IRaidStateMachine.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/IRaidSystemController.h"
#include "features/raids/PerkStack.h"
#include "features/raids/RaidPerkData.h"
#include "ui/IHudState.h"

namespace {

constexpr const char* kRaidCheatsTag = "RaidCheats";

// Logs the line and hands it back, so a command can log and answer in one return statement.
std::string RaidCheatError(std::string line) {
  engine::Log::Error(line);
  return line;
}

std::string RaidCheatInfo(std::string line) {
  engine::Log::Info(line);
  return line;
}

// A span as hours, minutes and seconds of its day ("hh\:mm\:ss": whole days are left out).
std::string ClockOf(engine::TimeSpan span) {
  return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

// A moment's hour and minute ("HH:mm").
std::string HourMinuteOf(engine::DateTime time) { return fmt::format("{:02}:{:02}", time.Hour(), time.Minute()); }

// The raid system's daily cycle, or the command's error when the raid is not bound yet.
std::shared_ptr<IRaidSystemController> RaidSystem(const char* command, std::string& error) {
  auto system = LocatedService<IRaidSystemController>();
  // The error is filled only when the service is missing, so callers test the returned pointer and
  // then return the error as their answer.
  if (!system) error = RaidCheatError(fmt::format("[{0}] {1}: рейд ещё не инициализирован.", kRaidCheatsTag, command));
  return system;
}

// The three services of the stage commands; false (and the command's error) when one is not bound.
struct RaidRun {
  // Shared pointers keep the three services alive until the command has finished with them.
  std::shared_ptr<IRaidController> raid;
  std::shared_ptr<IRaidStorage> storage;
  std::shared_ptr<IRaidStateMachine> machine;
};

bool FindRaidRun(const char* command, RaidRun& run, std::string& error) {
  run.raid = LocatedService<IRaidController>();
  run.storage = LocatedService<IRaidStorage>();
  run.machine = LocatedService<IRaidStateMachine>();
  // A partly filled set counts as a failure, so after true the callers use all three without
  // further checks.
  if (run.raid && run.storage && run.machine) return true;
  error = RaidCheatError(fmt::format("[RaidCheats] {0}: рейд ещё не инициализирован.", command));
  return false;
}

// A raid in any other status is refused by the stage and complete commands; raid_reset is the way
// to get a new one.
bool StatusAllowsJump(ERaidStatus status) {
  return status == ERaidStatus::NotStarted || status == ERaidStatus::InProgress;
}

std::int32_t StackSum(const std::vector<PerkStack>& stacks) {
  std::int32_t sum = 0;
  for (const PerkStack& stack : stacks) sum += stack.StackCount;
  return sum;
}

// The services are taken by value because the command returns while the screen is still opening:
// the coroutine's own copies keep them alive until it logs.
engine::Task<> OpenRaidAsync(std::shared_ptr<IRaidLaunchScreenController> launch, std::shared_ptr<IRaidController> raid) {
  engine::Task<bool> showing = launch->TryShow();
  const bool opened = co_await showing;
  // Status and stage are read after the wait, so the line shows the raid as it is once the screen
  // has answered, not as it was when the command was typed.
  RaidCheatInfo(fmt::format("[{0}] raid_open: окно {1}, статус {2}, бой {3}/{4}", kRaidCheatsTag,
                            opened ? "открыто" : "не открылось", engine::Enum::ToString(raid->Status()),
                            raid->CurrentStage(), raid->TotalStages()));
}

}  // namespace

RaidCheats::RaidCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config) {
  // Leaving here registers no command at all, and the console is used only past this check.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("raid_reset", "Сбрасывает текущий рейд и создает новый", &RaidCheats::Cmd_RaidReset);
  console->Add("rts", "Время сброса рейда (UTC). rts <hours> <minutes>", &RaidCheats::Cmd_RaidRefreshTimeSet,
               {{"hours"}, {"minutes"}});
  console->Add("rta",
               "Приближает сброс рейда: вычитает интервал из оставшегося времени. rta <hours> <minutes>",
               &RaidCheats::Cmd_RaidRefreshTimeAdd, {{"hours"}, {"minutes"}});
  console->Add("rab", "Выдает перк по ID. rab <perkId> <count>", &RaidCheats::Cmd_RaidAddPerk,
               {{"perkId"}, {"count"}});
  console->Add("rbids", "Выводит список всех доступных перков с их ID", &RaidCheats::Cmd_RaidListPerks);
  console->Add("rts_in",
               "Время сброса рейда = сейчас + N секунд (округляется вверх до минуты), ожидание идёт штатным "
               "таймером. rts_in <seconds>",
               &RaidCheats::Cmd_RaidRefreshIn, {{"seconds"}});
  console->Add("raid_stage",
               "Переводит рейд на бой N (1..число боёв): вне рейда — до старта, в рейде — на экране подготовки. "
               "raid_stage <N>",
               &RaidCheats::Cmd_RaidStage, {{"stage"}});
  console->Add("raid_complete",
               "Завершает рейд штатным путём последнего боя (NextStage → Completed). Только вне рейда",
               &RaidCheats::Cmd_RaidComplete);
  console->Add("raid_open",
               "Открывает окно рейда тем же путём, что кнопка на карте, и пишет состояние рейда в трассу",
               &RaidCheats::Cmd_RaidOpen);
}

std::string RaidCheats::Cmd_RaidReset() {
  const auto hud = LocatedService<IHudState>();
  if (!hud || !hud->HudExists())
    return RaidCheatError("[RaidCheats] GameUI.inst is null. Игра еще не инициализирована.");
  const std::optional<EGameUIState> state = hud->CurrentState();
  // An empty state differs from every screen, so it is refused here as well and printed as None.
  if (state != EGameUIState::Vovurido)
    return RaidCheatError(fmt::format("[{0}] Чит можно вызвать только на экране монополии. Текущий экран: {1}",
                                      kRaidCheatsTag,
                                      engine::Enum::ToString(state.value_or(EGameUIState::None))));
  std::string error;
  const auto system = RaidSystem("raid_reset", error);
  if (!system) return error;
  system->ResetRaid();
  return RaidCheatInfo("[RaidCheats] Рейд успешно сброшен и создан новый.");
}

std::string RaidCheats::Cmd_RaidRefreshTimeSet(std::int32_t hours, std::int32_t minutes) {
  std::string error;
  const auto system = RaidSystem("rts", error);
  if (!system) return error;
  // The two numbers form a time of day in UTC: "rts 14 30" sets the refresh to 14:30.
  const engine::TimeSpan time = engine::TimeSpan::FromHours(hours) + engine::TimeSpan::FromMinutes(minutes);
  system->SetRefreshTime(time);
  return RaidCheatInfo(fmt::format("[{0}] Время сброса: {1} UTC. До сброса: {2}", kRaidCheatsTag, ClockOf(time),
                                   ClockOf(system->GetTimeUntilRefresh())));
}

std::string RaidCheats::Cmd_RaidRefreshTimeAdd(std::int32_t hours, std::int32_t minutes) {
  std::string error;
  const auto system = RaidSystem("rta", error);
  if (!system) return error;
  // Moves the refresh time itself back, which shortens the wait by the same amount: 10:00 with
  // "rta 2 30" becomes 07:30.
  engine::TimeSpan time = system->GetRefreshTimeUtc() - (engine::TimeSpan::FromHours(hours) +
                                                         engine::TimeSpan::FromMinutes(minutes));
  // Crossing midnight backwards gives a negative time, so one day is added: 01:00 less 2 hours is
  // -1 hour, which becomes 23:00.
  if (time < engine::TimeSpan::Zero()) time += engine::TimeSpan::FromHours(24);
  system->SetRefreshTime(time);
  return RaidCheatInfo(fmt::format("[{0}] До сброса уменьшено до {1}. Осталось: {2}", kRaidCheatsTag, ClockOf(time),
                                   ClockOf(system->GetTimeUntilRefresh())));
}

std::string RaidCheats::Cmd_RaidAddPerk(const std::string& perkId, std::int32_t count) {
  const auto perks = LocatedService<IPerksController>();
  if (!perks) return RaidCheatError(fmt::format("[{0}] rab: рейд ещё не инициализирован.", kRaidCheatsTag));
  // Only a stack that grew is a grant: an id without a perk row adds nothing and is reported as unknown.
  const std::int32_t before = StackSum(perks->GetActivePerks());
  perks->AddPerk(perkId, count);
  // The sums are compared instead of asking AddPerk for a result: 3 before and 5 after is a grant,
  // 3 and 3 is answered as not found.
  if (StackSum(perks->GetActivePerks()) <= before)
    return RaidCheatError(fmt::format("[RaidCheats] Перк {0} не найден.", perkId));
  return RaidCheatInfo(fmt::format("[{0}] Выдан перк {1} x{2}.", kRaidCheatsTag, perkId, count));
}

std::string RaidCheats::Cmd_RaidListPerks() {
  const auto buffs = LocatedService<IRaidBuffsDataProvider>();
  if (!buffs) return RaidCheatError(fmt::format("[{0}] rbids: рейд ещё не инициализирован.", kRaidCheatsTag));
  std::vector<RaidPerkData> rows = buffs->GetAllBuffs();
  // Sorted by type and then by rarity, both in the order of their enum values, whatever the order
  // of the table.
  std::stable_sort(rows.begin(), rows.end(), [](const RaidPerkData& a, const RaidPerkData& b) {
    if (a.Type != b.Type) return a.Type < b.Type;
    return a.Rarity < b.Rarity;
  });
  // The heading and each row are logged as separate lines, while the console gets them joined into
  // one answer.
  std::string text = RaidCheatInfo(fmt::format("[{0}] Доступные перки ({1}):", kRaidCheatsTag, rows.size()));
  for (const RaidPerkData& row : rows)
    text += "\n" + RaidCheatInfo(fmt::format("[{0}]   {1} | {2} | {3} | +{4}", kRaidCheatsTag, row.Id,
                                             engine::Enum::ToString(row.Type), engine::Enum::ToString(row.Rarity),
                                             row.BonusAmount));
  return text;
}

// Negative seconds count as 0. The minute is rounded up by adding a whole one, and the seconds
// stay in the result: 12:00:10 plus 30 gives 12:00:40, then 12:01:40, of which the caller uses
// 12:01. Exactly 12:01:00.000 stays as it is. Without the added minute the caller would set 12:00,
// a moment already past.
engine::DateTime RaidCheats::RefreshInTarget(engine::DateTime now, std::int32_t seconds) {
  engine::DateTime target = now + engine::TimeSpan::FromSeconds(std::max(0, seconds));
  if (target.Second() != 0 || target.Millisecond() != 0) target += engine::TimeSpan::FromMinutes(1);
  return target;
}

std::string RaidCheats::Cmd_RaidRefreshIn(std::int32_t seconds) {
  std::string error;
  const auto system = RaidSystem("rts_in", error);
  if (!system) return error;
  const engine::DateTime now = engine::DateTime::UtcNow();
  const engine::DateTime target = RefreshInTarget(now, seconds);
  // The refresh is set as a time of day without a date, so a target past midnight would be taken
  // as an hour already gone today. At 23:59:30, "rts_in 60" leads to 00:01 of the next day and is
  // refused.
  if (target.Date() != now.Date())
    return RaidCheatError(fmt::format(
        "[{0}] rts_in: момент сброса {1} UTC уже завтра — чит сбросил бы рейд сразу. Возьми меньше секунд или "
        "подожди полуночи UTC.",
        kRaidCheatsTag, HourMinuteOf(target)));
  // Only hour and minute are passed on, which is why the target had to be rounded up first.
  system->SetRefreshTime(engine::TimeSpan::FromHours(target.Hour()) + engine::TimeSpan::FromMinutes(target.Minute()));
  return RaidCheatInfo(fmt::format("[{0}] Время сброса: {1} UTC. До сброса: {2}", kRaidCheatsTag,
                                   HourMinuteOf(target), ClockOf(system->GetTimeUntilRefresh())));
}

std::string RaidCheats::Cmd_RaidStage(std::int32_t stage) {
  RaidRun run;
  std::string error;
  if (!FindRaidRun("raid_stage", run, error)) return error;
  const ERaidStatus status = run.raid->Status();
  if (!StatusAllowsJump(status))
    return RaidCheatError(
        fmt::format("[{0}] raid_stage: рейд в статусе {1}, нужен NotStarted или InProgress (raid_reset).",
                    kRaidCheatsTag, engine::Enum::ToString(status)));
  const std::int32_t total = run.raid->TotalStages();
  // Stages count from 1. A raid without an id has 0 stages, so every number is refused then.
  if (stage < 1 || stage > total)
    return RaidCheatError(fmt::format("[{0}] raid_stage: бой {1} вне 1..{2}.", kRaidCheatsTag, stage, total));
  const ERaidState state = run.machine->CurrentState();
  // A jump is allowed outside the raid or on the preparation screen, the points where no fight is
  // under way.
  if (state != ERaidState::None && state != ERaidState::BeforeFight && state != ERaidState::Exit)
    return RaidCheatError(fmt::format("[{0}] raid_stage: только вне рейда или на подготовке к бою, сейчас {1}.",
                                      kRaidCheatsTag, engine::Enum::ToString(state)));
  // Writes the same three values as NextStage does on an advance: the stage, 0 attempts and 1
  // session. They must be stored before the fight is prepared below, since the enemy gang is made
  // for the current stage.
  run.storage->SetCurrentStage(stage);
  run.storage->SetAttemptsOnCurrentStage(0);
  run.storage->SetSessionsOnCurrentStage(1);
  // On the preparation screen a fight for the former stage is already set up, so it is built anew
  // before the HUD and the interaction are refreshed from it. Outside the raid there is nothing to
  // rebuild.
  if (state == ERaidState::BeforeFight) {
    run.raid->PrepareFightData();
    // These two are optional: when one is not bound, the jump still succeeds without that refresh.
    if (const auto hud = LocatedService<IRaidFightHudView>()) hud->UpdatePlayerData();
    if (const auto interaction = LocatedService<IDromakInteractionController>()) interaction->Refresh();
  }
  return RaidCheatInfo(fmt::format("[{0}] Рейд переведён на бой {1}/{2} (состояние {3}).", kRaidCheatsTag, stage,
                                   total, engine::Enum::ToString(state)));
}

std::string RaidCheats::Cmd_RaidComplete() {
  RaidRun run;
  std::string error;
  if (!FindRaidRun("raid_complete", run, error)) return error;
  const ERaidStatus status = run.raid->Status();
  if (!StatusAllowsJump(status))
    return RaidCheatError(fmt::format("[{0}] raid_complete: рейд в статусе {1}, нужен NotStarted или InProgress.",
                                      kRaidCheatsTag, engine::Enum::ToString(status)));
  const ERaidState state = run.machine->CurrentState();
  // Stricter than raid_stage: the preparation screen is refused too, since the raid would be
  // completed under a running state machine.
  if (state != ERaidState::None && state != ERaidState::Exit)
    return RaidCheatError(fmt::format("[{0}] raid_complete: только вне рейда, сейчас {1}.", kRaidCheatsTag,
                                      engine::Enum::ToString(state)));
  // A raid that was never started may have no difficulty chosen. It gets 1, which also stores the
  // matching reward multiplier, before completion is announced to its listeners.
  if (run.raid->Difficulty() < 1) run.raid->SetDifficulty(1);
  // Standing on the last stage makes NextStage take its completing branch: with 5 stages, 5 < 5 is
  // false, so it raises the completed event instead of advancing.
  run.storage->SetCurrentStage(run.raid->TotalStages());
  run.raid->NextStage();
  // Status and difficulty are read back after the event, so the answer shows what its handlers
  // left behind.
  return RaidCheatInfo(fmt::format("[{0}] Рейд завершён: статус {1}, сложность {2}.", kRaidCheatsTag,
                                   engine::Enum::ToString(run.raid->Status()), run.raid->Difficulty()));
}

std::string RaidCheats::Cmd_RaidOpen() {
  const auto launch = LocatedService<IRaidLaunchScreenController>();
  const auto raid = LocatedService<IRaidController>();
  const auto storage = LocatedService<IRaidStorage>();
  // All three services must be bound for the raid to count as ready, though the opening itself is
  // given only the launch screen and the raid.
  if (!launch || !raid || !storage) return RaidCheatError("[RaidCheats] raid_open: рейд ещё не инициализирован.");
  OpenRaidAsync(launch, raid).Forget();
  // The empty answer means the opening has begun; its outcome comes from the coroutine's log line.
  return {};
}
