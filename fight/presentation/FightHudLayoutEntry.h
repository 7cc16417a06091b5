#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/Object.h"
#include "fight/MobData.h"

class FightHudSideView;

// One entry of the fight HUD's layout list: the fight types it serves and the pair of side panels shown for
// them. An entry without a type list serves none.
struct FightHudLayoutEntry {
  std::optional<std::vector<EFightType>> _fightTypes;
  engine::Ref<FightHudSideView> _ally;
  engine::Ref<FightHudSideView> _enemy;

  FightHudSideView* Ally() const { return _ally.get(); }
  FightHudSideView* Enemy() const { return _enemy.get(); }
  bool Matches(EFightType type) const {
    return _fightTypes && std::find(_fightTypes->begin(), _fightTypes->end(), type) != _fightTypes->end();
  }
};
