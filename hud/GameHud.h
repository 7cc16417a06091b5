#pragma once

class GameUI;
class MenuUI;
class UI;

namespace engine {
class Transform;
}

// The board HUD as the game scene shows it: a screen-space canvas with the board HUD (GameUI), its map HUD
// root (the roll button, the two tester move buttons, the energy timer, the readouts along the top edge,
// the lap-event counters, the quest list, the dice readout and the feature buttons with their badges), its
// two side panels for widgets (each with its live-ops container), its goods strip, the tile and jail
// panels and the kiosk and business windows; the menu layer over it, and the UI facade that holds both.
namespace GameHud {

// The roll button's label term.
inline constexpr const char* RollTerm = "Main/hud.roll";
// The feature buttons' caption terms; the menu button shows a glyph.
inline constexpr const char* HomeTerm = "Main/hud.home";
inline constexpr const char* GangTerm = "Main/hud.gang";
inline constexpr const char* DailiesTerm = "Main/hud.dailies";
inline constexpr const char* ShopTerm = "Main/hud.shop";
inline constexpr const char* MapTerm = "Main/hud.map";
inline constexpr const char* MinigamesTerm = "Main/hud.minigames";
inline constexpr const char* PassTerm = "Main/hud.pass";
inline constexpr const char* RaidTerm = "Main/hud.raid";
inline constexpr const char* BossTerm = "Main/hud.bossfight";
inline constexpr const char* NextDistrictTerm = "Main/hud.next_district";
inline constexpr const char* MenuGlyph = "≡";
inline constexpr const char* MoveByOneLabel = "+1";
inline constexpr const char* MoveByTwoLabel = "+2";
// The named sound a tap on the roll button plays.
inline constexpr const char* ClickSound = "click_0";
// The named sound the tile panel plays when it is drawn for a tile.
inline constexpr const char* TilePanelSound = "tile_slide_in";

// Builds the HUD under `parent`: the canvas with its canvas group (transparent until the loading screen
// reveals it), the GameUI, the map HUD root ("MapRoot") with the roll button, whose click (a tap, with
// the button click sound) runs the roll action, the tester move buttons, the energy timer, the readouts
// ("TopPanel") and the feature buttons, the left and right widget panels ("SlotsPanelLeft",
// "SlotsPanelRight"), the goods strip, the tile panel ("TilePanel"), the jail panel ("JailPanel") and the
// kiosk and business windows.
GameUI& Build(engine::Transform& parent);
// Builds the menu layer under `parent`: a canvas over the HUD ("MenuUI") holding the closed menu and enemy
// screens.
MenuUI& BuildMenuLayer(engine::Transform& parent);
// The UI facade ("UI") under `parent`, holding the HUD and the menu layer.
UI& BuildFacade(engine::Transform& parent, GameUI& hud, MenuUI& menu);

}  // namespace GameHud
