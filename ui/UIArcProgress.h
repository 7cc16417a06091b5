#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Image;
}

// A part of a half-circle arc drawn centred on the arc's top: `Value` is the fraction of the arc's full
// angle that shows, clamped to 0..1, half of it on each side of the centre.
class UIArcProgress : public engine::Component {
 public:
  // A radially filled image over the half circle.
  engine::Ref<engine::ui::Image> _image;
  float _fullAngle = 180;

  float Value() const { return _value; }
  void SetValue(float value);

 private:
  float _value = 1;
};
