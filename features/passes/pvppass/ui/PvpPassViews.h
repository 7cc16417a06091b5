#pragma once

#include "engine/scene/Template.h"

// The PvP pass's page of the PvP screen and its rail point, built in code from placeholder art; the page
// copies the Dromak pass's reward cell into its two lines.
namespace PvpPassViews {

// The name the PvP screen builds its Pass page from.
inline constexpr const char* TabTemplate = "PvpPassTabView";
inline constexpr const char* RailPointTemplate = "PvpPassRailPointView";

engine::Template MakeRailPoint();
// The page with its two lines, rail, bonus block, buttons and the two pass popups.
engine::Template MakeTab();
// Registers the page's template under its name.
void Register();

}  // namespace PvpPassViews
