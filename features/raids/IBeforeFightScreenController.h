#pragma once

#include "engine/Event.h"

// The screen before every stage fight: the stage counter, the fight buttons that follow the squad, the two
// layouts, and the presses the before-fight state answers.
class IBeforeFightScreenController {
 public:
  virtual ~IBeforeFightScreenController() = default;
  virtual engine::Event<>& OnPlayerExit() = 0;
  virtual engine::Event<>& OnPlayerFightEnter() = 0;
  virtual engine::Event<>& OnPlayerEdit() = 0;
  // The testers' forced results.
  virtual engine::Event<>& OnVictorySet() = 0;
  virtual engine::Event<>& OnDefeatSet() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetEditMode() = 0;
  virtual void SetQuickMode() = 0;
};
