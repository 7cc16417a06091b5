#pragma once

#include "engine/scene/Template.h"

// The Dromak pass's cell, empty-slot placeholder and level marker templates, built in code from
// placeholder art; the pass screen copies them into its lines and track.
namespace DromakPassViews {

inline constexpr const char* RewardCellTemplate = "DromakPassRewardView";
inline constexpr const char* PlaceholderTemplate = "DromakPassEmptyReward";
inline constexpr const char* LevelMarkerTemplate = "DromakPassLevelProgressView";

engine::Template MakeRewardCell();
engine::Template MakePlaceholder();
engine::Template MakeLevelMarker();

}  // namespace DromakPassViews
