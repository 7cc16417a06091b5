#pragma once

#include "engine/scene/Template.h"

// The quest details window's template: a card over a dimmed background with the title, the picture, the
// progress, the description, the rewards and the claim and pay-and-get buttons.
namespace QuestViews {

inline constexpr const char* ScreenTemplate = "QuestScreenView";
// The catalogue key of the window's template and of the images database it loads.
inline constexpr const char* ScreenReference = "quest_screen";
inline constexpr const char* ImagesReference = "quest_images";
inline constexpr const char* ClaimTerm = "Main/button.claim";
inline constexpr const char* ProgressTerm = "Main/quest.progress";
inline constexpr const char* RewardsTerm = "Main/quest.rewards";
inline constexpr const char* DevCompleteTerm = "Main/quest.dev_complete";
inline constexpr const char* TaxiTipTerm = "Main/taxi.tip";
inline constexpr const char* TaxiIconSprite = "TaxiIcon";

engine::Template MakeScreen();
// Registers the template under its name.
void Register();

}  // namespace QuestViews
