#pragma once

// The fight HUD's controller.
class IFightUIController {
 public:
  virtual ~IFightUIController() = default;
  // Loads the fight HUD when needed, sets it up once per loaded view and shows it.
  virtual void Show() = 0;
  virtual void Hide() = 0;
};
