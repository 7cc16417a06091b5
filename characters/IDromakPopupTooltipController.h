#pragma once

#include "characters/EDromakClass.h"

class HintTarget;
struct DromakCard;

// The class-info tooltip of a card's class icon.
class IDromakPopupTooltipController {
 public:
  virtual ~IDromakPopupTooltipController() = default;
  // Binds the class icon's tap to the card's class tooltip, unbinding the icon bound before; a missing
  // card or icon leaves nothing bound.
  virtual void Bind(HintTarget* classHintTarget, const DromakCard* card) = 0;
  // The class name and description, a blank line apart, in the card class tooltip.
  virtual void ShowCardClassInfoTooltip(EDromakClass dromakClass) = 0;
  virtual void Hide() = 0;
};
