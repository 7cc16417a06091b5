#pragma once

#include "engine/scene/Template.h"

// The fortune wheel's screen the build carries, made of placeholder art: its screen canvas, and the view with
// the blackout, the disc of twelve prize views under a fixed pointer, the swipe hint and the close button.
namespace FortuneWheelViews {

inline constexpr const char* ViewTemplate = "NewFortuneWheelView";
inline constexpr const char* CanvasTemplate = "FortuneWheelScreenCanvas";

engine::Template MakeView();
engine::Template MakeCanvas();
// Registers both templates under their names.
void Register();

}  // namespace FortuneWheelViews
