#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Graphic;
}

// Named colour presets for a set of graphics (the offer window picks one by character rarity).
class UIStateColorController : public engine::Component {
 public:
  struct TargetSetting {
    engine::Ref<engine::ui::Graphic> targetGraphic;
    engine::Color color = engine::Color::white();
  };
  struct ColorPreset {
    std::string presetName;
    std::vector<TargetSetting> settings;
  };

  std::vector<ColorPreset> presets;

  // An index out of range or a name no preset has is logged as a warning and changes no colour.
  void ApplyPreset(int index);
  void ApplyPreset(const std::string& presetName);
  void ApplySettings(const ColorPreset& preset);

  void TestPreset0() { ApplyPreset(0); }
  void TestPreset1() { ApplyPreset(1); }
  void TestPreset2() { ApplyPreset(2); }
};
