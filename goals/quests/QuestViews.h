#pragma once

#include "engine/scene/Template.h"

// The quest details window's template: a card over a dimmed background with the title, the picture, the
// progress, the description, the rewards and the claim and pay-and-get buttons.
namespace QuestViews {

inline constexpr const char* ScreenTemplate = "QuestScreenView";
// The catalogue key of the window's template and of the images database it loads.
inline constexpr const char* ScreenReference = "quest_screen";
inline constexpr const char* ImagesReference = "quest_images";
// The daily task window: the same card, reading the daily pictures.
inline constexpr const char* DailyScreenTemplate = "DailyScreenView";
inline constexpr const char* DailyScreenReference = "daily_screen";
inline constexpr const char* DailyImagesReference = "daily_images";
// The achievement details window: the same card, showing the achievement badges.
inline constexpr const char* AchievementScreenTemplate = "AchievementScreenView";
inline constexpr const char* AchievementScreenReference = "achievement_screen";
inline constexpr const char* AchievementImagesReference = "achievement_images_db";
inline constexpr const char* ClaimTerm = "Main/button.claim";
inline constexpr const char* ProgressTerm = "Main/quest.progress";
inline constexpr const char* RewardsTerm = "Main/quest.rewards";
inline constexpr const char* DevCompleteTerm = "Main/quest.dev_complete";
inline constexpr const char* TaxiTipTerm = "Main/taxi.tip";
inline constexpr const char* TaxiIconSprite = "TaxiIcon";

engine::Template MakeScreen();
engine::Template MakeDailyScreen();
engine::Template MakeAchievementScreen();
// Registers the templates under their names.
void Register();

}  // namespace QuestViews
