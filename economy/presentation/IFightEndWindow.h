#pragma once

#include "engine/task/TaskFwd.h"

struct FightData;

// The fight's end window as views outside the reward kit host it: the squad that fought, card by card, the
// fallen ones marked. Its template is registered under `TemplateName` by the reward views' installer; a host
// places an instance in its own template, and the container that loads the host injects it.
class IFightEndWindow {
 public:
  static constexpr const char* TemplateName = "FightEndWindowView";

  virtual ~IFightEndWindow() = default;
  // Draws the squad of `fight` and plays the window's story; completes when the story has ended.
  virtual engine::Task<> ShowFightEnd(const FightData& fight) = 0;
  virtual void HideFightEnd() = 0;
};
