#pragma once

#include <string>

// A control whose label, as a script reads it on the waiting line and presses it by, says more than the first
// text it shows: a component on the control's object that implements this gives the whole label (a fight
// card: its level, and whether it stands in a slot, which the player sees by the card's mark).
class IUIScriptLabel {
 public:
  virtual ~IUIScriptLabel() = default;
  virtual std::string ScriptLabel() const = 0;
};
