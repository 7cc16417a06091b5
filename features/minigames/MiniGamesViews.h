#pragma once

#include "engine/scene/Template.h"

// The mini-games menu the build carries, made of placeholder art: a dimmed screen with one entry per
// mini-game, a close button and the tickets panel with its counter and countdown.
namespace MiniGamesViews {

inline constexpr const char* MenuTemplate = "MiniGamesHudUiView";

engine::Template MakeMenu();
// Registers the menu template under its name.
void Register();

}  // namespace MiniGamesViews
