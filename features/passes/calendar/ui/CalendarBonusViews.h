#pragma once

#include "engine/scene/Template.h"

// The calendar bonus screen and its HUD widget, built in code from placeholder art.
namespace CalendarBonusViews {

inline constexpr const char* ScreenTemplate = "CalendarBonusScreenView";
inline constexpr const char* WidgetTemplate = "SlotWidgetView_CalendarBonus";
inline constexpr int DaysOnScreen = 7;

engine::Template MakeScreen();
// Registers the screen and the widget templates under their names.
void Register();

}  // namespace CalendarBonusViews
