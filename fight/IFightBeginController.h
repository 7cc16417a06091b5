#pragma once

#include <functional>

#include "engine/task/TaskFwd.h"

struct FightData;

// The fight intro: prepared while the board's transition loads the fight, then played once the transition
// has ended. The intro sits below the board, so the board hands it the fight and the way into the fight scene.
class IFightBeginController {
 public:
  virtual ~IFightBeginController() = default;
  virtual engine::Task<> PrewarmIntroAsync() = 0;
  // Shows the intro of `fight`; `loadFightScene` opens the fight scene behind it.
  virtual void PlayIntro(const FightData& fight, std::function<void()> loadFightScene) = 0;
  // Gives the intro's loaded views back once the fight content is released.
  virtual void ReleaseIntroViews() = 0;
};
