/*
 * Builds focus targets for the tutorial, making sure the place they carry is the one the caller
 * asked for.
 */
#include "ui/tutorial/PlaceHolderTargetExtensions.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/ObservedButton.h"

namespace PlaceHolderTargetExtensions {

std::optional<TutorialFocusTarget> ObservedTarget(const engine::Ref<engine::Component>& component,
                                                  EPlaceHolder place) {
  // A missing or destroyed component is a spot not on screen now, not an error.
  if (!component) return std::nullopt;
  // The component may itself be the button, which spares the lookup; otherwise the button is
  // sought on the component's own object.
  auto* button = dynamic_cast<ObservedButton*>(component.get());
  if (!button) button = component->gameObject().GetComponent<ObservedButton>();
  if (!button) {
    engine::Log::Error("PlaceHolderTargetExtensions: no ObservedButton on '" +
                       component->gameObject().name() + "' for " + engine::Enum::ToString(place));
    return std::nullopt;
  }
  TutorialFocusTarget target = button->AsTutorialFocusTarget();
  // Replaces whatever place the button's own target came with, so one button can serve several
  // places.
  target.ClickablePlace = place;
  return target;
}

std::optional<TutorialFocusTarget> WithPlace(std::optional<TutorialFocusTarget> target, EPlaceHolder place) {
  if (target) target->ClickablePlace = place;
  return target;
}

}  // namespace PlaceHolderTargetExtensions
