#include "ui/UIArcProgress.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

void UIArcProgress::SetValue(float value) {
  _value = engine::Mathf::Clamp01(value);
  if (!_image) return;
  _image->type = engine::ui::Image::Type::Filled;
  _image->fillMethod = engine::ui::Image::FillMethod::Radial180;
  _image->SetFillAmount(_value);
  // The fill starts at the arc's left end: turning the image back by half the unfilled angle centres it.
  _image->transform().SetLocalEulerAngles({0, 0, -(1 - _value) * _fullAngle * 0.5f});
}
