#pragma once

#include <string>

#include "ui/tutorial/ITooltipController.h"

// Least form until TooltipController exists. There is no tooltip view or tooltip rows: a tooltip that would
// show is logged with its place and text, and hiding logs nothing.
class LoggedTooltipController final : public ITooltipController {
 public:
  void Show(EPlaceHolder tooltipId, const std::string& placeId) override;
  void ShowLocalized(const std::string& text, EPlaceHolder tooltipId, const std::string& placeId) override;
  void Hide() override {}
};
