#pragma once

// The PvP defence set-up behind the fight view's save-and-exit button. Bound only while PvP is on.
class IPvpDefenceUIController {
 public:
  virtual ~IPvpDefenceUIController() = default;
  // Starts saving the arranged defence squad and leaving the set-up; the caller does not wait for it.
  virtual void RequestSaveAndExit() = 0;
};
