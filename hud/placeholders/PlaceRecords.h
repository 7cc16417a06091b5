#pragma once

#include <optional>

#include "ui/ObservedButton.h"
#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/PlaceHolder.h"
#include "ui/tutorial/TutorialFocusTarget.h"

// What the HUD's place providers build from the records and buttons of the screens they read.
namespace place_records {

// A new focus target with the record's rectangle, image and button, carrying `place`; the screen's record
// stays as it is. A record that is missing, or whose rectangle is gone, is no spot.
inline std::optional<TutorialFocusTarget> StampedCopy(const TutorialFocusTarget* record, EPlaceHolder place) {
  if (!record || !record->PlaceRect) return std::nullopt;
  TutorialFocusTarget copy;
  copy.ClickablePlace = place;
  copy.PlaceRect = record->PlaceRect;
  copy.Image = record->Image;
  copy.ObservedButton = record->ObservedButton;
  return copy;
}

// The focus target of an observed button, carrying `place`; none without the button.
inline std::optional<TutorialFocusTarget> ButtonTarget(ObservedButton* button, EPlaceHolder place) {
  if (!button) return std::nullopt;
  TutorialFocusTarget target = button->AsTutorialFocusTarget();
  target.ClickablePlace = place;
  return target;
}

// A focus target handed out where a place record is asked for.
inline std::optional<PlaceHolder> AsPlaceHolder(const std::optional<TutorialFocusTarget>& target) {
  if (!target) return std::nullopt;
  return static_cast<const PlaceHolder&>(*target);
}

}  // namespace place_records
