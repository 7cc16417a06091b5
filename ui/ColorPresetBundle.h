#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/math/Color.h"

DROMAK_ENUM(EColorPreset, int, Positive = 0, Aggresive = 1, Neutral = 2, Lavanda = 3, Gold = 4, Ocean = 5,
            LavandaNew = 6, PositiveLight = 7, Chocolate = 8, Defeat = 9, ToothFairyGold = 10, ToothFairySilver = 11,
            ToothFairyBronze = 12)
DROMAK_ENUM(EElementUI, int, Label = 0, Button = 1, Main = 2, Layer1 = 3, Layer2 = 4, Layer3 = 5, Layer4 = 6,
            CenterTitle = 7)
DROMAK_ENUM(EMainColors, int, OldPaper = 0, OldDollar = 1, RedAlert = 2, BlackGold = 3, Belomor = 4, OldPrint = 5,
            Dirty = 6, Bones = 7, RealyOldPaper = 8, Fresh = 9, Swamp = 10, Baltica = 11, MarlboroRed = 12,
            Common = 13, Epic = 14, Legendary = 15, Rare = 16)

struct ColorPreset {
  EElementUI _element = EElementUI::Label;
  engine::Color _color{0, 0, 0, 0};
  EElementUI ElementUI() const { return _element; }
  engine::Color Color() const { return _color; }
};

// One named colour scheme: a colour for each part of a styled view.
struct ElementUIStylePreset {
  EColorPreset _colorPreset = EColorPreset::Positive;
  std::vector<ColorPreset> _presets;
  EColorPreset Color() const { return _colorPreset; }
  const std::vector<ColorPreset>& Presets() const { return _presets; }
  // The first colour of `element`; transparent black (logged) when the scheme has none.
  engine::Color TryGetColor(EElementUI element) const;
};

struct MainColorPreset {
  EMainColors _colorType = EMainColors::OldPaper;
  engine::Color mainColorValue{0, 0, 0, 0};
  EMainColors ColorType() const { return _colorType; }
  engine::Color MainColorValue() const { return mainColorValue; }
};

// The shared colour settings of the UI: the schemes of popup and button styles and the palette.
class ColorPresetBundle {
 public:
  std::string name = "ColorPresetBundle";
  std::vector<ElementUIStylePreset> _stylePresets;
  std::vector<MainColorPreset> _mainColorPresets;

  // The first scheme of `preset`; none (logged) when the bundle has none.
  std::optional<ElementUIStylePreset> GetColorScheme(EColorPreset preset) const;
  // The first palette colour of `color`; transparent black (logged) when missing.
  engine::Color GetMainColor(EMainColors color) const;

  // Reads the bundle from a content file (see data/content/color_presets.json); empty on failure (logged).
  static ColorPresetBundle Load(const std::string& path);
};
