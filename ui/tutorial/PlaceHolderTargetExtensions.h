#pragma once

#include <optional>

#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/TutorialFocusTarget.h"

namespace engine {
class Component;
}

namespace PlaceHolderTargetExtensions {

// The focus target of the observed button on `component`'s object, for `place`; none, with an error
// logged, when there is no such button.
std::optional<TutorialFocusTarget> ObservedTarget(engine::Component* component, EPlaceHolder place);

}  // namespace PlaceHolderTargetExtensions
