#pragma once

#include <cstdint>

#include "engine/Event.h"

class IReadinessSource;

// The calendar screen's presenter, as the auto-show and the console commands reach it.
class ICalendarBonusScreenController {
 public:
  virtual ~ICalendarBonusScreenController() = default;
  // Raised when the calendar becomes available to the player: at the first refresh after start-up or after
  // a time of being unavailable.
  virtual engine::Event<>& OnBecameAvailable() = 0;
  // Ready once the screen's content and view are loaded and set up, so that an open shows it at once.
  virtual IReadinessSource& ScreenReadiness() = 0;
  // Opens the screen once its content and view are ready; nothing while the calendar is locked.
  virtual void OpenCalendarBonusScreen() = 0;
  // `days` day steps at once, then a refresh.
  virtual void AddDays(std::int32_t days) = 0;
  // Redraws the widget, its badge and the screen.
  virtual void UpdateCalendarBonusScreen() = 0;
};
