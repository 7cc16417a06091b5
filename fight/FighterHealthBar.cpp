/*
 * Stores a clamped bar value and fits the fill sprite to it.
 */
#include "fight/FighterHealthBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

void FighterHealthBar::SetValue(float value) {
  _value = std::clamp(value, 0.0f, 1.0f);
  if (!fill) return;
  auto& t = fill->transform();
  t.SetLocalScale({_value, 1, 1});
  // Width 1, value 0.25: the centre moves to -0.375, so the left edge stays at -0.5.
  t.SetLocalPosition({(_value - 1) * width * 0.5f, t.localPosition().y, t.localPosition().z});
}
