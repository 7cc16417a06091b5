/*
 * Shows a value on a bar, either as the image's fill amount or by stretching the fill rectangle
 * between anchors; unset parts are skipped.
 */
#include "ui/drawers/MProgressbar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"

void MProgressbar::SetValue(float v) {
  if (fillT) fillT->gameObject().SetActive(true);
  v = std::clamp(v, 0.0f, 1.0f);
  if (_fillClassic) {
    if (fillImage) fillImage->SetFillAmount(v);
    return;
  }
  if (!fillT) return;
  engine::Vector2 min{0, 0};
  engine::Vector2 max{1, 1};
  float& low = intAxis() == 0 ? min.x : min.y;
  float& high = intAxis() == 0 ? max.x : max.y;
  // At v = 0.3, LeftToRight spans x from 0 to 0.3 and RightToLeft from 0.7 to 1, with y left at
  // 0..1.
  if (intDir() == 0)
    high = v;
  else
    low = 1 - v;
  fillT->SetAnchorMin(min);
  fillT->SetAnchorMax(max);
  // Zero offsets make the edges sit exactly on the anchors.
  fillT->SetOffsetMin({0, 0});
  fillT->SetOffsetMax({0, 0});
}

void MProgressbar::SetFillColor(engine::Color color) {
  if (fillImage) fillImage->SetColor(color);
}

void MProgressbar::Enable(bool enable) {
  if (rootT) rootT->gameObject().SetActive(enable);
}
