#pragma once

#include "engine/scene/Template.h"

// The dailies screen's template: a card over a dimmed background with the title, the counter, the countdown,
// a column of task rows and the group shown once every task is done.
namespace DailiesScreenViews {

inline constexpr const char* ScreenTemplate = "DailiesScreenView";
inline constexpr const char* RowTemplate = "DailyDrawerView";
// The catalogue key of the screen's template.
inline constexpr const char* ScreenReference = "dailies_screen";
inline constexpr const char* TitleTerm = "Main/dailies.title";
inline constexpr const char* CompleteTerm = "Main/dailies.complete";

engine::Template MakeRow();
engine::Template MakeScreen();
// Registers the templates under their names.
void Register();

}  // namespace DailiesScreenViews
