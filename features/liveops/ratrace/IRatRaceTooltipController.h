#pragma once

// The rat race's five tooltips, each at its named UI place.
class IRatRaceTooltipController {
 public:
  virtual ~IRatRaceTooltipController() = default;
  virtual void ShowHardWelcome() = 0;
  virtual void ShowHardMain1() = 0;
  virtual void ShowHardMain2() = 0;
  virtual void ShowSoftMilestoneComplete() = 0;
  virtual void ShowSoftStageRestarted() = 0;
};
