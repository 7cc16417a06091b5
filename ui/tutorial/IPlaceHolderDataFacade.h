#pragma once

#include <optional>
#include <string>

#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/PlaceHolder.h"
#include "ui/tutorial/TutorialFocusTarget.h"

// The one lookup of UI spots: a place (refined by an optional place id) to its rectangle, or to the focus
// target whose button a tutorial step waits on. Every answer may be empty: the spot is not on screen now.
class IPlaceHolderDataFacade {
 public:
  virtual ~IPlaceHolderDataFacade() = default;
  virtual std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                        const std::optional<std::string>& placeId) = 0;
  virtual std::optional<TutorialFocusTarget> GetTutorialFocusTarget(
      EPlaceHolder place, const std::optional<std::string>& placeId) = 0;
};
