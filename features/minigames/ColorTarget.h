#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/ColorPresetBundle.h"

namespace engine::ui {
class Graphic;
}  // namespace engine::ui

// Colours one UI graphic with the colour of `_element` in the scheme `_preset` of the shared colour bundle:
// at once when the object is created with a bundle, and again on request.
class ColorTarget : public engine::Component {
 public:
  std::shared_ptr<const ColorPresetBundle> _bundle;
  // The graphic of the same object when none is set.
  engine::Ref<engine::ui::Graphic> _graphic;
  EElementUI _element = EElementUI::Label;
  EColorPreset _preset = EColorPreset::Positive;
  // The colour applied last.
  engine::Color _appliedColor{0, 0, 0, 0};

  void ApplyColor();

 protected:
  void Awake() override;

 private:
  void Apply();
};
