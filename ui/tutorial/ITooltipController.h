#pragma once

#include <string>

#include "ui/tutorial/EPlaceHolder.h"

// The tooltips shown beside a UI place: a configured tooltip row of a place, or an already localized text
// in a place's tooltip.
class ITooltipController {
 public:
  virtual ~ITooltipController() = default;
  virtual void Show(EPlaceHolder tooltipId, const std::string& placeId) = 0;
  virtual void ShowLocalized(const std::string& text, EPlaceHolder tooltipId, const std::string& placeId) = 0;
  virtual void Hide() = 0;
};
