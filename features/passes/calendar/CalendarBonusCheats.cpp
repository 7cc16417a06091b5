/*
 * Registers two console commands and turns each into calls on the calendar screen's presenter,
 * answering with a line of text for the console. The handlers are static and look the presenter up
 * through the service locator on each call, so they keep nothing between calls and answer with a
 * message when it is absent.
 */
#include "features/passes/calendar/CalendarBonusCheats.h"

#include <fmt/format.h>

#include "core/ServiceLocator.h"
#include "features/passes/ICalendarBonusController.h"
#include "features/passes/calendar/CalendarBonusScreenController.h"
#include "features/passes/calendar/ICalendarBonusScreenController.h"

namespace {

std::shared_ptr<ICalendarBonusScreenController> Screen() {
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator ? locator->Get<ICalendarBonusScreenController>() : nullptr;
}

}  // namespace

CalendarBonusCheats::CalendarBonusCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("calendar_bonus_open", "Открывает календарный бонус", &CalendarBonusCheats::Cmd_Open);
  console->Add("calendar_bonus_add_days", "добавляет к календарному бонусу нужное количество дней",
               &CalendarBonusCheats::Cmd_AddDays, {{"days"}});
}

std::string CalendarBonusCheats::Cmd_Open() {
  const auto screen = Screen();
  if (!screen) return "[CalendarBonusCheats] The calendar screen is not there";
  screen->OpenCalendarBonusScreen();
  return "[CalendarBonusCheats] Opening the calendar bonus";
}

std::string CalendarBonusCheats::Cmd_AddDays(std::int32_t days) {
  const auto screen = Screen();
  if (!screen) return "[CalendarBonusCheats] The calendar screen is not there";
  screen->AddDays(days);
  screen->UpdateCalendarBonusScreen();
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto calendar = locator ? locator->Get<ICalendarBonusController>() : nullptr;
  const auto* presenter = dynamic_cast<const CalendarBonusScreenController*>(screen.get());
  // The presenter holds days asked for before its start and grants them later, so a progress read
  // now would not include them. If the presenter is of another class the cast gives null, and only
  // the missing calendar leads to this answer.
  if (!calendar || (presenter && !presenter->IsInitialized()))
    return fmt::format("[CalendarBonusCheats] {0} days will be added once the calendar has started", days);
  return fmt::format("[CalendarBonusCheats] Added {0} days: day {1} of {2}", days, calendar->Progress(),
                     calendar->MaxLevel());
}
