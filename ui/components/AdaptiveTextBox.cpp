/*
 * Update passes two gates before it resizes: an unchanged text and font size skip the measuring,
 * and a preferred size that moved by less than 0.1 skips the resizing.
 */
#include "ui/components/AdaptiveTextBox.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

void AdaptiveTextBox::Update() {
  if (!_text || !_background) return;
  // Measuring lays the text out anew: an unchanged text keeps its measure.
  if (measured_ && _text->text() == measuredText_ && _text->fontSize() == measuredSize_) return;
  measured_ = true;
  measuredText_ = _text->text();
  measuredSize_ = _text->fontSize();
  const engine::Vector2 p = _text->GetPreferredValues(_text->text(), _maxWidth, 0);
  // The comparison is with the last size acted on, so small changes add up until they reach 0.1.
  if ((p - _lastPreferred).magnitude() < 0.1f) return;
  _lastPreferred = p;
  // With the default limits, a preferred 60 by 30 gives a label of 100 by 40 and a background of
  // 120 by 60.
  const float width = std::clamp(p.x, _minWidth, _maxWidth);
  const float height = std::max(p.y, _minHeight);
  engine::RectTransform& text = _text->rectTransform();
  text.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  text.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
  _background->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width + _padding.x);
  _background->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height + _padding.y);
}
