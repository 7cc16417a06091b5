#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/liveops/pvp/ui/PvpFightEndAnimationData.h"

// The PvP fight end panel: both portraits, the winner's portrait and name, and the points won; the reward part
// is hidden without a reward text.
class PvpFightEndAnimationView : public engine::Component {
 public:
  void Draw(const PvpFightEndAnimationData& data);
  const std::optional<PvpFightEndAnimationData>& Drawn() const { return _drawn; }

  engine::ui::Image* playerPortrait = nullptr;
  engine::ui::Image* enemyPortrait = nullptr;
  engine::ui::Image* winnerPortrait = nullptr;
  engine::ui::Text* winnerName = nullptr;
  engine::ui::Text* rewardText = nullptr;

 private:
  std::optional<PvpFightEndAnimationData> _drawn;
};
