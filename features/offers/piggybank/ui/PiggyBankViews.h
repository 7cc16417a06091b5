#pragma once

#include "engine/scene/Template.h"

// The piggy bank's view templates, made of placeholder art: the screen and the HUD widget with its three
// fill icons.
namespace PiggyBankViews {

inline constexpr const char* ScreenTemplate = "PiggyBankView";
inline constexpr const char* WidgetTemplate = "SlotWidgetView_PiggyBank";
inline constexpr const char* SpriteEmpty = "piggy_bank_empty";
inline constexpr const char* SpriteMilestone1 = "piggy_bank_milestone_1";
inline constexpr const char* SpriteFull = "piggy_bank_full";

engine::Template MakeScreen();
engine::Template MakeWidget();
// Registers both templates under their names.
void Register();

}  // namespace PiggyBankViews
