#pragma once

#include "engine/task/TaskFwd.h"

class FeedbackPanel;

// Opens the feedback form; the settings screen's feedback button calls it.
class IFeedbackPanelController {
 public:
  virtual ~IFeedbackPanelController() = default;
  // Loads the form on the first opening, then shows it. A form that cannot be loaded leaves it idle, logged.
  virtual engine::Task<> ShowAsync() = 0;
  // The form once loaded, or null.
  virtual FeedbackPanel* Panel() const = 0;
};
