#pragma once

// Shows the win and lose odds of the scratch lottery and of the bid thimbles from their chances buttons.
class IMiniGameChancesTooltipController {
 public:
  virtual ~IMiniGameChancesTooltipController() = default;
  // Hides the tooltip.
  virtual void Hide() = 0;
  // Ends the buttons' bindings.
  virtual void Dispose() = 0;
};
