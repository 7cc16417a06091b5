#pragma once

#include "ui/UIPopup.h"

// What an ability asks of the fighter it belongs to in the base rules: a popup over it. The kinds of
// ability read the rest of their owner through the fight's own type.
class IDromakAbilityOwner {
 public:
  virtual ~IDromakAbilityOwner() = default;
  virtual void ShowPopup(const PopupData& data) = 0;
};
