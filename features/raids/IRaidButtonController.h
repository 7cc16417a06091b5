#pragma once

#include <functional>

#include "engine/DateTime.h"
#include "engine/Event.h"

// The board HUD's raid button: shown or hidden, active or greyed, and its countdown's source.
class IRaidButtonController {
 public:
  virtual ~IRaidButtonController() = default;
  // Raised on every tap of the button.
  virtual engine::Event<>& OnButtonClicked() = 0;
  // Shows or hides the button, starting or stopping its countdown; kept until the view exists.
  virtual void SetVisible(bool visible) = 0;
  // The active colouring, the notification dot and the taps; kept until the view exists.
  virtual void SetActiveState(bool active) = 0;
  virtual void SetTimerProvider(std::function<engine::TimeSpan()> timerProvider) = 0;
};
