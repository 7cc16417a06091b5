#pragma once

// The tutorial's save, as other features ask it.
class ITutorialStorage {
 public:
  virtual ~ITutorialStorage() = default;
  // True while the save holds a tutorial that was started and not yet completed.
  virtual bool HaveUncompletedTutorial() = 0;
};
