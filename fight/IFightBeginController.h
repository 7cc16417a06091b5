#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"

struct FightData;

// The fight intro: the encounter popup, the opening dialogue and the boss presentation, played over the board's
// transition into a fight. The intro sits below the board, so the board hands it the fight and the way into
// the fight scene.
class IFightBeginController {
 public:
  virtual ~IFightBeginController() = default;
  // Raised once per intro, when it hands over to the fight.
  virtual engine::Event<>& OnTransitionEnded() = 0;
  // Runs the intro of `fightData`; `loadFightScene` switches the fight scene on behind it.
  virtual void InFightTransition(const FightData& fightData, std::function<void()> loadFightScene) = 0;
  // Hides the encounter popup and plays the rest of the intro; once per intro.
  virtual void HidePopup() = 0;
  // From InFightTransition until the intro has handed over and its encounter popup is hidden; the result
  // popup, which shares that popup's view, waits for it.
  virtual bool IsIntroPlaying() const { return false; }
  // Loads the intro's views while the board's transition loads the fight.
  virtual engine::Task<> PrewarmIntroAsync() = 0;
  // Gives the intro's loaded views back once the fight content is released.
  virtual void ReleaseIntroViews() = 0;
};
