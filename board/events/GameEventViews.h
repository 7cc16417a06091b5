#pragma once

#include "engine/scene/Template.h"

// The board event view templates the build carries: the announcement screen with its good and bad panels
// and picture, and the simpler event window.
namespace GameEventViews {

inline constexpr const char* ScreenTemplate = "GameEventScreen";
inline constexpr const char* WindowTemplate = "GameEventWindowViews";
// The catalogue key of the event images database the screen loads.
inline constexpr const char* ImagesReference = "game_event_images";
inline constexpr const char* NextTerm = "Main/button.next";
inline constexpr const char* GoodTerm = "Main/event.good";
inline constexpr const char* BadTerm = "Main/event.bad";

engine::Template MakeScreen();
engine::Template MakeWindow();
// Registers both templates under their names.
void Register();

}  // namespace GameEventViews
