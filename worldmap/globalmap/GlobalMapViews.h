#pragma once

#include "engine/scene/Template.h"

// The world-map screen the build carries, registered under "GlobalMapUI": the pins' layer with the pin
// template, the hero marker, the close button, the area info window and the completed-area screen.
namespace GlobalMapViews {

inline constexpr const char* ScreenTemplate = "GlobalMapUI";

engine::Template MakeScreen();
void Register();

}  // namespace GlobalMapViews
