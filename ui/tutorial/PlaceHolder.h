#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "ui/tutorial/EPlaceHolder.h"

namespace engine {
class RectTransform;
}

// A spot of the UI: which named place it stands for and the rectangle of the element there. Screens embed
// these records and providers build fresh ones (a copy keeps the same references); the rectangle is absent (or destroyed) once the element is gone.
struct PlaceHolder {
  EPlaceHolder ClickablePlace = EPlaceHolder::None;
  engine::Ref<engine::RectTransform> PlaceRect;

  // The midpoint of the rectangle's bottom-left and top-right world corners; (0, 0) without a rectangle.
  engine::Vector2 GetCenter() const;
};
