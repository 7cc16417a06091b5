/*
 * Recolours a group of graphics from a stored preset. The two ApplyPreset overloads differ only in
 * how they find the preset, and both end in ApplySettings, which skips entries without a graphic.
 */
#include "ui/components/UIStateColorController.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

void UIStateColorController::ApplyPreset(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < presets.size()) {
    ApplySettings(presets[static_cast<std::size_t>(index)]);
    return;
  }
  engine::Log::Warning("[" + gameObject().name() + "] Пресет с индексом " + std::to_string(index) +
                       " не найден!");
}

void UIStateColorController::ApplyPreset(const std::string& presetName) {
  // Names are compared exactly, case included, and with duplicate names the first preset in the
  // list wins.
  for (const ColorPreset& preset : presets) {
    if (preset.presetName == presetName) {
      ApplySettings(preset);
      return;
    }
  }
  engine::Log::Warning("[" + gameObject().name() + "] Пресет с именем '" + presetName + "' не найден!");
}

void UIStateColorController::ApplySettings(const ColorPreset& preset) {
  for (const TargetSetting& setting : preset.settings)
    if (setting.targetGraphic) setting.targetGraphic->SetColor(setting.color);
}
