#pragma once

#include "engine/scene/Object.h"
#include "ui/tutorial/EPlaceHolder.h"

namespace engine {
class RectTransform;
namespace ui {
class Image;
}
}  // namespace engine
class ObservedButton;

// A place the tutorial highlights (its image) and waits on (its button).
struct TutorialFocusTarget {
  EPlaceHolder ClickablePlace = EPlaceHolder::None;
  engine::Ref<engine::RectTransform> PlaceRect;
  engine::Ref<engine::ui::Image> Image;
  engine::Ref<::ObservedButton> ObservedButton;
};
