#pragma once

#include "engine/scene/Template.h"

// The Dromak pass's screen and its cell, empty-slot placeholder and level marker templates, built in code
// from placeholder art; the screen copies the cells into its lines and the markers into its track.
namespace DromakPassViews {

inline constexpr const char* RewardCellTemplate = "DromakPassRewardView";
inline constexpr const char* PlaceholderTemplate = "DromakPassEmptyReward";
inline constexpr const char* LevelMarkerTemplate = "DromakPassLevelProgressView";
inline constexpr const char* ScreenTemplate = "DromakPassScreenView";

engine::Template MakeRewardCell();
engine::Template MakePlaceholder();
engine::Template MakeLevelMarker();
// The pass screen with its panel, two lines, tabs and buttons.
engine::Template MakeScreen();
// Registers the screen's template under its name.
void Register();

}  // namespace DromakPassViews
