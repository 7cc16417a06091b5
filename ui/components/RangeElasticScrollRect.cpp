/*
 * Lets the base scroll view move its content first, then limits the result within the same frame.
 */
#include "ui/components/RangeElasticScrollRect.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"

void RangeElasticScrollRect::LateUpdate() {
  ScrollRect::LateUpdate();
  if (movementType != MovementType::Elastic || !content) return;
  engine::Vector2 p = content->anchoredPosition();
  const engine::Vector2 size = content->sizeDelta();
  // Content 1000 high with an overscroll of 200 may stand between -200 and 1200.
  if (vertical) p.y = std::clamp(p.y, -maxOverscroll, size.y + maxOverscroll);
  if (horizontal) p.x = std::clamp(p.x, -size.x - maxOverscroll, maxOverscroll);
  if (p != content->anchoredPosition()) content->SetAnchoredPosition(p);
}
