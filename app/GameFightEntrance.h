#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/Deps.h"
#include "fight/IFightAftermath.h"
#include "fight/IFightEntrance.h"
#include "fight/IFightSetUpEntrance.h"

namespace app {

// Enters a fight or a squad set-up through the game root of the game scene and hands a finished fight or set-up
// back to it; without a root the entry is refused with an error, and a finished fight completes without a
// trophy.
class GameFightEntrance final : public IFightEntrance, public IFightAftermath, public IFightSetUpEntrance {
 public:
  using Interfaces = engine::di::Implements<IFightEntrance, IFightAftermath, IFightSetUpEntrance>;

  bool CanEnterFight() const override;
  void EnterFight(FightData fightData) override;
  void OnAfterFight(FightData fightData, std::function<void(std::optional<TrophyData>)> onCompleted) override;

  bool CanEnterSetUp() const override;
  void EnterSetUp(FightData fightData) override;
  bool IsSetUpOpen() const override;
  void LeaveSetUp(std::vector<std::int32_t> squad) override;
};

}  // namespace app
