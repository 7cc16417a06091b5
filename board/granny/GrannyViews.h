#pragma once

#include "engine/scene/Template.h"

// The granny's view templates the build carries, drawn from placeholder art: the window with her portrait,
// description, throw button, info button and tooltip, and the double-reward prompt.
namespace GrannyViews {

inline constexpr const char* WindowTemplate = "GrannyWindow";
inline constexpr const char* DoubleRewardTemplate = "GrannyDoubleRewardAdvertismentView";
// The window's own terms beside the description.
inline constexpr const char* TitleTerm = "Main/granny.name";
inline constexpr const char* ThrowTerm = "Main/granny.throw";
inline constexpr const char* TooltipTerm = "Main/granny.tooltip";
inline constexpr const char* DoubleRewardTerm = "Main/granny.double_reward";
inline constexpr const char* CancelTerm = "Main/cancel";
inline constexpr const char* PortraitSprite = "granny_portrait";

engine::Template MakeWindow();
engine::Template MakeDoubleReward();
// Registers both templates under their names.
void Register();

}  // namespace GrannyViews
