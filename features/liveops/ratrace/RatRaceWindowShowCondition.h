#pragma once

#include "engine/di/Deps.h"
#include "features/liveops/ratrace/IRatRaceWindowShowCondition.h"

// Reads the HUD, the board, the hero, the tutorial and the screens over them through the located services
// at every call, so the game scene's services of the moment are the ones asked.
class RatRaceWindowShowCondition final : public IRatRaceWindowShowCondition {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IRatRaceWindowShowCondition>;

  bool CanShowWindow() override;
};
