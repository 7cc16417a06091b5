#pragma once

#include "engine/scene/Template.h"

// The fight intro's view the build carries: the boss presentation overlay, registered under
// "BossPresentationScreen".
namespace FightIntroViews {

inline constexpr const char* BossPresentationTemplate = "BossPresentationScreen";
inline constexpr const char* BossBackgroundSprite = "boss_presentation_back";
// Over the fight HUD, under the reward popups.
inline constexpr int BossPresentationSortingOrder = 900;

engine::Template MakeBossPresentationScreen();
void Register();

}  // namespace FightIntroViews
