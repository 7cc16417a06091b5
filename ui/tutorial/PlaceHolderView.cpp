/*
 * Answers where a place is from its image's transform, and hands out its button with or without an
 * error when that is missing.
 */
#include "ui/tutorial/PlaceHolderView.h"

#include "core/UIExt.h"
#include "engine/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "ui/ObservedButton.h"

engine::RectTransform* PlaceHolderView::GetRectTransform() const {
  return dynamic_cast<engine::RectTransform*>(&_placeImage->transform());
}

engine::Vector2 PlaceHolderView::GetCenter() const {
  // Opposite corners (10, 20) and (110, 60) give the centre (60, 40).
  const auto corners = GetRectTransform()->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

engine::Rect PlaceHolderView::GetRect() const {
  // In the rectangle's own local space, unlike GetWorldRect.
  return GetRectTransform()->rect();
}

engine::Rect PlaceHolderView::GetWorldRect() const {
  return UIExt::GetWorldCornersAsRect(*GetRectTransform());
}

::ObservedButton* PlaceHolderView::GetObservedButton() const {
  if (!_observedButton) {
    engine::Log::Error("_observedButton is null");
    return nullptr;
  }
  return _observedButton.get();
}

bool PlaceHolderView::TryGetObservedButton(::ObservedButton*& button) const {
  // Written on failure too, so the caller never keeps a stale pointer.
  button = _observedButton ? _observedButton.get() : nullptr;
  return button != nullptr;
}
