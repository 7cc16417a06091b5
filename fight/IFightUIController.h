#pragma once

// The fight HUD's controller.
class IFightUIController {
 public:
  virtual ~IFightUIController() = default;
  // Loads the fight HUD when needed, sets it up once per loaded view and shows it.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The fight HUD can be shown: the board's transition into a fight waits for it.
  virtual bool IsReady() const = 0;
};
