#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the live-ops calendar: start, complete, restart and cancel an event's period, list
// the active periods, and raise an event's notice to the subscribers without touching any period.
class EventsCalendarCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  // Registers the commands only in a development build (Dev or Stage) that has a console.
  EventsCalendarCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "ec_start <eventId>": starts the event's period that is open now or has no dates.
  static void Cmd_Start(const std::string& eventId);
  // "ec_complete <eventId>": completes the event's started period.
  static void Cmd_Complete(const std::string& eventId);
  // "ec_restart <eventId>": completes, then starts.
  static void Cmd_Restart(const std::string& eventId);
  // "ec_cancel <eventId>": cancels the event's started period.
  static void Cmd_Cancel(const std::string& eventId);
  // "ec_info": one line with the count and the device's UTC time, then one line per active period.
  static void Cmd_Info();
  // "ec_emit <eventId> started|completed|cancelled": raises that notice of the calendar with the id.
  static void Cmd_Emit(const std::string& eventId, const std::string& state);
};
