#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/items/ItemCommonVisualData.h"

namespace engine {
class Sprite;
}

// What the rat race window draws besides its track: the stage goal, the personal milestone block, the place
// rewards and which of its buttons show.
struct MainWindowData {
  std::string EventId;
  std::string StageId;
  std::int32_t PlayerPoints = 0;
  std::int32_t StageGoal = 0;
  std::int32_t PersonalProgress = 0;
  // 0 without a current milestone.
  std::int32_t PersonalGoal = 0;
  std::string PersonalMilestoneId;
  bool PersonalRewardVisible = false;
  // None while the personal reward is hidden.
  ItemCommonVisualDataListRef PersonalRewardVisuals;
  bool ClaimButtonVisible = false;
  // Places 1, 2 and 3.
  std::array<ItemCommonVisualDataListRef, 3> PlaceRewards;
  bool CloseButtonVisible = false;
  bool InfoButtonEnabled = false;
};

// One runner on the track: it animates from CurrentPoints to TargetPoints.
struct RatRaceRunnerRowData {
  // None for the player, whose row keeps the name its template shows; empty for a bot without a nickname.
  std::optional<std::string> Name;
  std::shared_ptr<engine::Sprite> Avatar;
  std::int32_t CurrentPoints = 0;
  std::int32_t TargetPoints = 0;
  // 1-based; none while off the leaderboard.
  std::optional<std::int32_t> Place;
};

// The track: the player, the bots in the stage's bot order, and the leaderboard in place order, each entry
// an index into Bots (-1 for the player and for a participant that is not among the bots).
struct RunnersData {
  RatRaceRunnerRowData Player;
  std::vector<RatRaceRunnerRowData> Bots;
  std::int32_t StageGoal = 0;
  std::vector<std::int32_t> Leaderboard;
};
