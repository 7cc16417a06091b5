#include "ui/tutorial/PlaceHolderTargetExtensions.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/ObservedButton.h"

namespace PlaceHolderTargetExtensions {

std::optional<TutorialFocusTarget> ObservedTarget(engine::Component* component, EPlaceHolder place) {
  auto* button = component ? dynamic_cast<ObservedButton*>(component) : nullptr;
  if (!button && component) button = component->gameObject().GetComponent<ObservedButton>();
  if (!button) {
    engine::Log::Error("[PlaceHolderTargetExtensions] No ObservedButton for the place " +
                       engine::Enum::ToString(place) +
                       (component ? " on " + component->gameObject().name() : std::string()));
    return std::nullopt;
  }
  TutorialFocusTarget target = button->AsTutorialFocusTarget();
  target.ClickablePlace = place;
  return target;
}

}  // namespace PlaceHolderTargetExtensions
