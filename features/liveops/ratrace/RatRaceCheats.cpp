/*
 * Registers the race's console commands and implements them as static functions that look up their
 * services, read or change saved races and return text for the console. Two commands write
 * straight to storage and finish by printing the whole state. Starting a race and adding points go
 * through the race controllers instead, so the tracking and events of normal play follow.
 */
#include "features/liveops/ratrace/RatRaceCheats.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "features/liveops/calendar/EventCalendarData.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/RatRacePersonalProgressController.h"
#include "features/liveops/ratrace/RatRaceStageController.h"
#include "startup/foundation/GameConfigSO.h"

namespace {

// Gives null when there is no locator, so every command tests what it gets before use.
template <class T>
std::shared_ptr<T> RaceService() {
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator ? locator->Get<T>() : nullptr;
}

// The separator goes in front of an item once there is text: a and b give "a, b", and an empty
// list gives an empty string.
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

// Logs the text and hands it back, so a command can report an error to the log and the console in
// one return.
std::string Failed(const std::string& error) {
  engine::Log::Error(error);
  return error;
}

std::string Logged(const std::string& line) {
  engine::Log::Info(line);
  return line;
}

}  // namespace

RatRaceCheats::RatRaceCheats(std::shared_ptr<engine::console::DebugConsole> console,
                             std::shared_ptr<GameConfigSO> config) {
  // Both services are optional in the Inject list. If either is missing, or the config is not in
  // dev mode, no command is registered.
  if (!console || !config || !config->IsDevMode()) return;
  console->Add("rr_state", "Состояние забегов: статус, период в сейве и в календаре, очки, долг окна завершения",
               &RatRaceCheats::Cmd_State);
  console->Add("rr_simulate_legacy_stuck",
               "Сейв как до фикса: забег Completed, без PeriodId и без долга окна завершения. Дальше — перезапуск "
               "Play: rr_simulate_legacy_stuck <eventId>",
               &RatRaceCheats::Cmd_SimulateLegacyStuck, {{"eventId"}});
  // The parameter names stand in the order of the handler's arguments: the event first, then the
  // period.
  console->Add("rr_set_period",
               "Подменить PeriodId забега в сейве (имитация прошлого периода). Дальше — перезапуск Play: "
               "rr_set_period <eventId> <periodId>",
               &RatRaceCheats::Cmd_SetPeriod, {{"eventId"}, {"periodId"}});
  console->Add("rr_add_gp", "Добавить goal progress (этап + личный) во все активные забеги: rr_add_gp <points>",
               &RatRaceCheats::Cmd_AddGoalProgress, {{"points"}});
  console->Add("rr_start",
               "Запустить забег, созданный ec_emit, как после окна приветствия (NotStarted → InProgress): rr_start "
               "<EventId>",
               &RatRaceCheats::Cmd_Start, {{"eventId"}});
  console->Add("rr_info",
               "Забеги в сейве: статус, этап, очки этапа, место, личный прогресс и майлстоун ([RatRaceCheats] info "
               "...)",
               &RatRaceCheats::Cmd_Info);
}

std::string RatRaceCheats::Cmd_State() {
  const auto storage = RaceService<IRatRaceStorage>();
  const auto calendar = RaceService<IEventsCalendarController>();
  if (!storage || !calendar) return Failed("[RatRaceCheats] Storage or Calendar is null");
  std::string text = "[RatRaceCheats] state:";
  for (const auto& [id, race] : storage->AllEvents()) {
    EventCalendarData active;
    // A dash means that the calendar has no active event with this id. The saved PeriodId is
    // printed in quotes below, so an empty one shows as ''.
    const std::string activePeriod = calendar->TryGetActiveEventData(id, active) ? active.PeriodId : "-";
    text += "\n" + fmt::format("  {0}: Status={1} PeriodId='{2}' ActivePeriod={3} ", id,
                               engine::Enum::ToString(race.Status), race.PeriodId, activePeriod) +
            fmt::format("StagePoints={0} PersonalPoints={1} EndedWindowPending={2}", race.PlayerPoints,
                        race.PersonalPoints, storage->IsEndedWindowPending(id));
  }
  // Pending windows and active calendar ids get lists of their own, because the loop above covers
  // saved races alone. An active event without a saved race shows up just here.
  text += "\n  PendingEndedWindow=[" + Joined(storage->PendingEndedWindowEventIds()) + "]";
  text += "\n  CalendarActive=[" + Joined(calendar->GetActiveEventIds()) + "]";
  return Logged(text);
}

// Builds a finished run with no period and no pending flag. When RatRaceController next loads the
// runs, it sets the flag again for a Completed run and, if the event is active, removes the run
// and creates a new one.
std::string RatRaceCheats::Cmd_SimulateLegacyStuck(const std::string& eventId) {
  const auto storage = RaceService<IRatRaceStorage>();
  if (!storage || !storage->IsEventExists(eventId)) return Failed("[RatRaceCheats] No stored event '" + eventId + "'");
  storage->SetStatus(eventId, ERatRaceStatus::Completed);
  storage->SetPeriodId(eventId, "");
  storage->SetEndedWindowPending(eventId, false);
  return Cmd_State();
}

std::string RatRaceCheats::Cmd_SetPeriod(const std::string& eventId, const std::string& periodId) {
  const auto storage = RaceService<IRatRaceStorage>();
  if (!storage || !storage->IsEventExists(eventId)) return Failed("[RatRaceCheats] No stored event '" + eventId + "'");
  // This only writes the value; the controller compares it at its next load or when the calendar
  // starts the event. A saved "p1" against an active "p2" makes the run count as old, while an
  // empty value counts as current and is filled in at load.
  storage->SetPeriodId(eventId, periodId);
  return Cmd_State();
}

std::string RatRaceCheats::Cmd_AddGoalProgress(std::int32_t points) {
  // The points are handed to the concrete classes. The cast gives null if the service is absent or
  // is another implementation, and the command then fails before any race is changed.
  const auto stage = std::dynamic_pointer_cast<RatRaceStageController>(RaceService<IRatRaceStageController>());
  const auto personal =
      std::dynamic_pointer_cast<RatRacePersonalProgressController>(RaceService<IRatRacePersonalProgressController>());
  const auto storage = RaceService<IRatRaceStorage>();
  if (!stage || !personal || !storage)
    return Failed("[RatRaceCheats] StageController, PersonalProgressController or Storage is null");
  // The ids are collected first, so whatever the point handlers write to storage cannot disturb
  // the walk over the races. Races not started or already completed are left out.
  std::vector<std::string> running;
  for (const auto& [id, race] : storage->AllEvents())
    if (race.Status == ERatRaceStatus::InProgress) running.push_back(id);
  // Each race gets the full amount twice, for its stage and for its personal progress. With
  // points=50 and two running races, each gets 50 and 50, and the answer reads points=50 events=2.
  // With none running it reads events=0 and is not an error.
  for (const std::string& id : running) {
    stage->OnPlayerPointsEarned(id, points);
    personal->OnPointsEarned(id, points);
  }
  return fmt::format("[RatRaceCheats] rr_add_gp points={0} events={1}", points, running.size());
}

std::string RatRaceCheats::Cmd_Start(const std::string& eventId) {
  const auto controller = RaceService<IRatRaceController>();
  const auto storage = RaceService<IRatRaceStorage>();
  if (!controller || !storage || !storage->IsEventExists(eventId))
    return Failed("[RatRaceCheats] rr_start: забега " + eventId + " нет в сейве — сначала ec_emit " + eventId +
                  " started");
  // Takes the controller's normal path, so tracking starts and listeners are told. The status is
  // read back from storage afterwards, so the line shows the result and not the request.
  controller->StartOrResumeEvent(eventId);
  return Logged(fmt::format("[RatRaceCheats] rr_start event={0} status={1}", eventId,
                            engine::Enum::ToString(storage->GetStatus(eventId))));
}

std::string RatRaceCheats::Cmd_Info() {
  const auto storage = RaceService<IRatRaceStorage>();
  const auto stage = RaceService<IRatRaceStageController>();
  const std::size_t count = storage ? storage->AllEvents().size() : 0;
  // Each line is logged by itself and also added to the returned text. Without storage the answer
  // is this first line with events=0.
  std::string text = Logged(fmt::format("[RatRaceCheats] info events={0}", count));
  if (!storage) return text;
  // Copied first: a place look-up may write the standings.
  const std::map<std::string, RatRaceInstance> races = storage->AllEvents();
  for (const auto& [id, race] : races) {
    // Without a stage controller, or when it knows no place for the player, the place is printed
    // as a dash.
    const std::optional<std::int32_t> place = stage ? stage->GetPlayerPlace(id) : std::nullopt;
    text += "\n" + Logged(fmt::format("[RatRaceCheats] info event={0} status={1} stage={2} ", id,
                                      engine::Enum::ToString(race.Status), race.CurrentStageId) +
                          fmt::format("stage_points={0} place={1} ", race.PlayerPoints,
                                      place ? std::to_string(*place) : std::string("-")) +
                          fmt::format("personal_points={0} milestone={1}#{2} ", race.PersonalPoints,
                                      race.PersonalMilestoneId, race.PersonalMilestoneIndex) +
                          fmt::format("milestone_completed={0}", race.PersonalMilestoneCompleted ? 1 : 0));
  }
  return text;
}
