/*
 * Blends colours linearly per image, alpha included, and gives a mask its image through a single
 * lookup.
 */
#include "ui/components/GradientImageArray.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

void GradientImageArray::SetColor(engine::Color start, engine::Color end) {
  for (const auto& [image, position] : items) {
    if (!image) continue;
    const float t = std::clamp(position, 0.0f, 1.0f);
    image->SetColor({start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t,
                     start.b + (end.b - start.b) * t, start.a + (end.a - start.a) * t});
  }
}

void UIMask::Init() {
  if (didInit) return;
  image = gameObject().GetComponent<engine::ui::Image>();
  // Set even when no image was found, so later calls do not search again.
  didInit = true;
}
