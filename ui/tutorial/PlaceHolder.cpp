/*
 * Averages world corners 0 and 2, so (10, 20) and (30, 60) give (20, 40).
 */
#include "ui/tutorial/PlaceHolder.h"

#include "engine/scene/RectTransform.h"

engine::Vector2 PlaceHolder::GetCenter() const {
  if (!PlaceRect) return engine::Vector2::zero();
  const auto corners = PlaceRect->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}
