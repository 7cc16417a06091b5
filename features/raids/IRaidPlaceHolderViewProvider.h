#pragma once

#include <optional>
#include <string>

#include "ui/tutorial/TutorialFocusTarget.h"

// The raid's named places for tutorials and tooltips.
class IRaidPlaceHolderViewProvider {
 public:
  virtual ~IRaidPlaceHolderViewProvider() = default;
  // None for an unknown id or a screen not loaded.
  virtual std::optional<TutorialFocusTarget> GetPlaceHolderView(const std::string& placeId) = 0;
};
