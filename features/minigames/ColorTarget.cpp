/*
 * Turns the bundle's scheme for the preset into one colour for the element and pushes it to the
 * graphic; a missing bundle, graphic or scheme is logged and the previous colour stays.
 */
#include "features/minigames/ColorTarget.h"

#include <optional>

#include <fmt/format.h>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

void ColorTarget::Awake() {
  // Without a bundle this stays silent, whereas ApplyColor logs a warning.
  if (_bundle) ApplyColor();
}

void ColorTarget::ApplyColor() {
  if (!_bundle) {
    engine::Log::Warning("ColorPresetBundle is not assigned.");
    return;
  }
  if (!_graphic) _graphic = gameObject().GetComponent<engine::ui::Graphic>();
  Apply();
}

void ColorTarget::Apply() {
  if (!_graphic) {
    engine::Log::Warning("Graphic component not found.");
    return;
  }
  const std::optional<ElementUIStylePreset> scheme = _bundle->GetColorScheme(_preset);
  if (!scheme) {
    engine::Log::Error(fmt::format("Color not found for Element: {0}, Preset: {1}", engine::Enum::ToString(_element),
                                   engine::Enum::ToString(_preset)));
    return;
  }
  _appliedColor = scheme->TryGetColor(_element);
  _graphic->SetColor(_appliedColor);
}
