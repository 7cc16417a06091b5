#pragma once

#include "engine/scene/Template.h"

// The templates of the two fight popups. Both stand over the loot router, which draws their content, and
// start hidden: a show switches them on.
namespace FightPopupTemplates {

inline constexpr const char* FightPopupName = "FightPopup";
inline constexpr const char* FightTrophyPopupName = "FightTrophyPopup";
// Above the loot router, so the buttons take the taps over its blackout.
inline constexpr int SortingOrder = 950;
inline constexpr const char* ContinueTerm = "Main/button.continue";
inline constexpr const char* ButtonSprite = "FightPopupButton";
inline constexpr const char* CloseSprite = "FightPopupClose";

// The result popup: the close cross and the continue button under the result frame.
engine::Template MakeFightPopup();
// The trophy popup: the close cross.
engine::Template MakeFightTrophyPopup();
// Registers both under their names.
void Register();

}  // namespace FightPopupTemplates
