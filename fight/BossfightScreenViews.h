#pragma once

#include "ui/UIScreen.h"

// The district boss's offer screen on the board. Its template (title, message, go and later buttons) comes
// with the boss feature's content; `Open` shows it.
class BossfightScreenViews : public UIScreen {
 public:
  virtual void Open();
};
