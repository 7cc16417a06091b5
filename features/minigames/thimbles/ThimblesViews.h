#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Template.h"

// The thimbles templates the build carries, made of placeholder art: the table scene that both games'
// views sit on, the bid screen, the overlay and the game-kind screen.
namespace ThimblesViews {

inline constexpr const char* SceneTemplate = "ThimbleGameView3D";
inline constexpr const char* ChoiceTemplate = "ThimbleBidGameChoiseView";
inline constexpr const char* MainUiTemplate = "ThimblesMainUiView";
inline constexpr const char* ChooseGameTemplate = "ThimbleChooseGameView";
// Where the table stands in the world, clear of the board.
inline constexpr float kTableX = 5000;
// The cups' x on the table, from the left.
inline constexpr float kCupSpacing = 1.2f;

// The table's state machine: the bid game's intro, bet, reveals of a hit (straight or sideways) and of a
// miss, and the free game's intro and reveals, with the parameters that choose them.
engine::AnimatorControllerPtr MakeAnimatorController();
engine::Template MakeScene();
engine::Template MakeChoiceView();
engine::Template MakeMainUiView();
engine::Template MakeChooseGameView();
// Registers every template under its name.
void Register();

}  // namespace ThimblesViews
