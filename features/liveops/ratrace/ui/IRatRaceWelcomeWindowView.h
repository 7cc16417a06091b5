#pragma once

#include <functional>
#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"

// The window at both ends of a race: the welcome that starts it, with the time left, and the notice that
// it is over. Close acts as continue.
class IRatRaceWelcomeWindowView {
 public:
  using TimerSource = std::function<engine::TimeSpan()>;

  virtual ~IRatRaceWelcomeWindowView() = default;
  virtual engine::Event<>& OnContinueClicked() = 0;
  virtual engine::Event<>& OnShowInfoClicked() = 0;
  virtual bool IsShowing() const = 0;
  virtual void ShowAsWelcome(const std::string& eventId, TimerSource timerSource) = 0;
  virtual void ShowAsCompletion(const std::string& eventId, TimerSource timerSource) = 0;
  virtual void SetCloseButtonVisible(bool visible) = 0;
  virtual void SetInfoButtonEnabled(bool enabled) = 0;
  virtual void Hide() = 0;
};
