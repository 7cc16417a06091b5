#pragma once

#include <string>

// The popup that lists a quest's taxi targets.
class ITaxiChooseTilePopup {
 public:
  virtual ~ITaxiChooseTilePopup() = default;
  // Opens, without waiting, the list of the quest's target tiles with the rides and the price.
  virtual void ShowPopup(const std::string& questId) = 0;
  virtual void HidePopup() = 0;
  virtual bool IsOpen() const = 0;
};
