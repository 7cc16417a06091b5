/*
 * Registers console commands that act on the calendar by event id. The handlers are static and
 * keep no state: each looks its service up when it runs, and does nothing beyond logging an error
 * when the service is not bound. Start, complete, restart and cancel go to the concrete
 * controller, while info and emit need only the calendar's interface.
 */
#include "features/liveops/calendar/EventsCalendarCheats.h"

#include <fmt/format.h>

#include <cstdint>
#include <vector>

#include "core/DevCommands.h"
#include "core/ServiceLocator.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "features/liveops/calendar/EventCalendarData.h"
#include "features/liveops/calendar/EventsCalendarController.h"
#include "features/liveops/calendar/IEventsCalendarController.h"

namespace {

constexpr const char* kIsoUtc = "yyyy-MM-ddTHH:mm:ssZ";

// Does no time zone conversion itself, so callers must pass a time that is already UTC.
std::string IsoUtc(engine::DateTime time) {
  return time.ToString(kIsoUtc, engine::CultureInfo::Invariant());
}

std::shared_ptr<IEventsCalendarController> Calendar() {
  auto calendar = LocatedService<IEventsCalendarController>();
  if (!calendar) engine::Log::Error("[EventsCalendarCheats]: IEventsCalendarController is not bound");
  return calendar;
}

// The schedule itself, which alone starts and ends periods.
std::shared_ptr<EventsCalendarController> Schedule() {
  auto schedule = LocatedService<EventsCalendarController>();
  if (!schedule) engine::Log::Error("[EventsCalendarCheats]: EventsCalendarController is not bound");
  return schedule;
}

}  // namespace

EventsCalendarCheats::EventsCalendarCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                           std::shared_ptr<GameConfigSO> config) {
  // Without permission no command is registered, and console is not touched; both arguments are
  // optional dependencies.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("ec_start", "Принудительно стартует ивент календаря по EventId",
               &EventsCalendarCheats::Cmd_Start, {{"eventId"}});
  console->Add("ec_complete", "Принудительно завершает ивент календаря по EventId",
               &EventsCalendarCheats::Cmd_Complete, {{"eventId"}});
  console->Add("ec_restart", "Завершает ивент и сразу стартует его заново по EventId",
               &EventsCalendarCheats::Cmd_Restart, {{"eventId"}});
  console->Add("ec_cancel", "Принудительно отменяет ивент календаря по EventId",
               &EventsCalendarCheats::Cmd_Cancel, {{"eventId"}});
  console->Add(
      "ec_info",
      "Активные периоды календаря: EventId, PeriodId, конец (UTC) и сколько осталось ([EC] info ...)",
      &EventsCalendarCheats::Cmd_Info);
  console->Add("ec_emit",
               "Рассылает подписчикам календаря событие ивента без периода в конфиге: ec_emit <EventId> "
               "started|completed|cancelled (Король улиц без строки в EventsCalendar)",
               &EventsCalendarCheats::Cmd_Emit, {{"eventId"}, {"state"}});
}

void EventsCalendarCheats::Cmd_Start(const std::string& eventId) {
  // The schedule itself logs a warning when the event has no period to start.
  if (const auto schedule = Schedule()) schedule->StartEvent(eventId);
}

void EventsCalendarCheats::Cmd_Complete(const std::string& eventId) {
  if (const auto schedule = Schedule()) schedule->CompleteEvent(eventId);
}

void EventsCalendarCheats::Cmd_Restart(const std::string& eventId) {
  // With no started period the completing half only warns, and the start is still tried.
  if (const auto schedule = Schedule()) schedule->RestartEvent(eventId);
}

void EventsCalendarCheats::Cmd_Cancel(const std::string& eventId) {
  if (const auto schedule = Schedule()) schedule->CancelEvent(eventId);
}

void EventsCalendarCheats::Cmd_Info() {
  const auto calendar = Calendar();
  if (!calendar) return;
  const std::vector<std::string> active = calendar->GetActiveEventIds();
  // This is the device clock, while left_s below is counted on the game clock, so end minus now
  // can differ from left_s.
  engine::Log::Info(
      fmt::format("[EC] info active={0} now={1}", active.size(), IsoUtc(engine::DateTime::UtcNow())));
  for (const std::string& eventId : active) {
    EventCalendarData data;
    // Skips an id whose period can no longer be found, so fewer lines than the count may follow.
    if (!calendar->TryGetActiveEventData(eventId, data)) continue;
    // Fractions are cut off: 90.7 seconds prints as 90. A period without an end prints end=- and
    // left_s=0, so 0 alone does not mean that it is over.
    const auto left = data.EndDate
                          ? static_cast<std::int64_t>(calendar->GetTimeUntilEventEnd(eventId).TotalSeconds())
                          : std::int64_t{0};
    engine::Log::Info(fmt::format("[EC] info id={0} period={1} end={2} left_s={3} conditions={4}", eventId,
                                  data.PeriodId, data.EndDate ? IsoUtc(*data.EndDate) : std::string("-"),
                                  left, data.Conditions));
  }
}

void EventsCalendarCheats::Cmd_Emit(const std::string& eventId, const std::string& state) {
  // Checked before the lookup, so a mistyped state is reported even when no calendar is bound. It
  // also lets the last branch of the choice below stand for "cancelled" alone.
  if (state != "started" && state != "completed" && state != "cancelled")
    throw engine::ArgumentError("state: started|completed|cancelled, got " + state);
  const auto calendar = Calendar();
  if (!calendar) return;
  // Has to be a reference: the notice must be raised on the calendar's own event, where the
  // subscribers are.
  engine::Event<const std::string&>& notice = state == "started"     ? calendar->OnEventStarted()
                                              : state == "completed" ? calendar->OnEventCompleted()
                                                                     : calendar->OnEventCancelled();
  const std::size_t subscribers = notice.SubscriberCount();
  // Tells the developer that nobody listens, instead of logging an emit that has no effect.
  if (subscribers == 0) {
    engine::Log::Warning("[EC] emit id=" + eventId + " state=" + state + " subscribers=0");
    return;
  }
  engine::Log::Info(fmt::format("[EC] emit id={0} state={1} subscribers={2}", eventId, state, subscribers));
  notice.Raise(eventId);
}
