#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/TutorialFocusTarget.h"

namespace engine {
class Component;
}

namespace PlaceHolderTargetExtensions {

// The focus target of the observed button on `component`'s object, for `place`; none, silently, for a
// missing or destroyed component, and none with an error naming the object when it has no such button.
std::optional<TutorialFocusTarget> ObservedTarget(const engine::Ref<engine::Component>& component,
                                                  EPlaceHolder place);

// `target` with `place` stamped into it; nothing stays nothing.
std::optional<TutorialFocusTarget> WithPlace(std::optional<TutorialFocusTarget> target, EPlaceHolder place);

}  // namespace PlaceHolderTargetExtensions
