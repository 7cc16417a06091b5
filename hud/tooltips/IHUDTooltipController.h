#pragma once

// Marks the controller that wires the HUD's stat buttons to their tooltips; it has no operations.
class IHUDTooltipController {
 public:
  virtual ~IHUDTooltipController() = default;
};
