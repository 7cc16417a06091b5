#pragma once

#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
namespace ui {
class Image;
}
}  // namespace engine
class ObservedButton;

// A place the tutorial highlights (its image) and waits on (its button).
// Least form until the tutorial lands: the record alone, without the place-holder kinds.
struct TutorialFocusTarget {
  bool ClickablePlace = true;
  engine::Ref<engine::RectTransform> PlaceRect;
  engine::Ref<engine::ui::Image> Image;
  engine::Ref<::ObservedButton> ObservedButton;
};
