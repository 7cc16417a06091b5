#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "ui/tutorial/EPlaceHolder.h"

namespace engine {
class RectTransform;
namespace ui {
class Image;
}
}  // namespace engine
class ObservedButton;

// A place record a screen embeds: the place, the image whose rectangle is the spot, and the button the
// tutorial waits on there. The image must be set for the geometry answers.
struct PlaceHolderView {
  EPlaceHolder _clickablePlace = EPlaceHolder::None;
  engine::Ref<engine::ui::Image> _placeImage;
  engine::Ref<::ObservedButton> _observedButton;

  EPlaceHolder ClickablePlace() const { return _clickablePlace; }
  // The midpoint of the image rectangle's bottom-left and top-right world corners.
  engine::Vector2 GetCenter() const;
  engine::Rect GetRect() const;
  engine::Rect GetWorldRect() const;
  engine::RectTransform* GetRectTransform() const;
  engine::ui::Image* GetImage() const { return _placeImage.get(); }
  // The button; none, with an error logged, when it is absent.
  ::ObservedButton* GetObservedButton() const;
  bool TryGetObservedButton(::ObservedButton*& button) const;
};
