#pragma once

#include <functional>
#include <optional>

#include "fight/FightData.h"
#include "fight/TrophyData.h"

// The board's side of a finished fight: it applies the result to the board, takes the board out of the fight
// and hands back the trophy the fight earned (none when it earned none), once, before it returns.
class IFightAftermath {
 public:
  virtual ~IFightAftermath() = default;
  virtual void OnAfterFight(FightData fightData, std::function<void(std::optional<TrophyData>)> onCompleted) = 0;
};
