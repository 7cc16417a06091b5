#pragma once

#include "engine/scene/Template.h"

// The fight HUD the build carries, registered under "FightUIView": four pairs of side panels (ordinary,
// boss, raid and PvP defence fights), the defence panel, the squad strip, start and flee, and the tester
// buttons.
namespace FightUIViews {

inline constexpr const char* ScreenTemplate = "FightUIView";

engine::Template MakeScreen();
void Register();

}  // namespace FightUIViews
