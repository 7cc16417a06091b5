#pragma once

namespace engine {
class Transform;
}

// The board HUD as the game scene shows it. Least form until the HUD lands: a screen-space canvas with the
// board HUD (GameUI), its roll button, its two side panels for widgets (each with its live-ops container) and
// its goods strip; no counters or windows.
namespace GameHud {

// The roll button's label term.
inline constexpr const char* RollTerm = "Main/hud.roll";
// The named sound a tap on the roll button plays.
inline constexpr const char* ClickSound = "click_0";

// Builds the HUD under `parent`: the canvas with its canvas group, the GameUI, the left and right widget
// panels ("SlotsPanelLeft", "SlotsPanelRight") and the roll button, whose click (a tap, with the button
// click sound) runs the roll action.
void Build(engine::Transform& parent);
// Builds the menu layer under `parent`: a canvas over the HUD ("MenuUI") holding the closed menu and enemy
// screens.
void BuildMenuLayer(engine::Transform& parent);

}  // namespace GameHud
