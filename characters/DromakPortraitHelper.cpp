/*
 * Sets the sign of an image's local x scale and keeps its size.
 */
#include "characters/DromakPortraitHelper.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

void DromakPortraitHelper::SetPortraitFlip(engine::ui::Image* image, bool shouldFlip) {
  if (!image) return;
  engine::Transform& transform = image->transform();
  engine::Vector3 scale = transform.localScale();
  // The absolute value makes repeated calls harmless: a flipped -2 stays -2.
  scale.x = shouldFlip ? -std::abs(scale.x) : std::abs(scale.x);
  transform.SetLocalScale(scale);
}
