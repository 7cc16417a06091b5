#pragma once

// The tutorial's running state, as other features ask it.
class ITutorialController {
 public:
  virtual ~ITutorialController() = default;
  // True while a tutorial runs.
  virtual bool TutorialIsActive() = 0;
};
