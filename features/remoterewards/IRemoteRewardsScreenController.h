#pragma once

// The backend gift's screen: opened once a start when the backend has issued a gift the game knows.
class IRemoteRewardsScreenController {
 public:
  virtual ~IRemoteRewardsScreenController() = default;
  // Makes the offers content ready, loads the screen on the first opening and shows it; does not wait.
  virtual void Open() = 0;
  // Grants the issued gift, confirms it to the backend and hides the screen; a tap while a grant runs, or
  // with no gift left, does nothing.
  virtual void GetReward() = 0;
  // Hides the screen; the gift stays offered for the next start.
  virtual void Close() = 0;
};
