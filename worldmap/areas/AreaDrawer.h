#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "worldmap/areas/AreaDrawerArgs.h"

class MButton_Click;
class ObservedButton;
namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The pin of one district on the world map: its name and one of four looks (not yet playable, locked,
// available, completed). Every look is clickable; the world map decides what a click does.
class AreaDrawer final : public engine::Component {
 public:
  // -1 until drawn.
  int Index = -1;
  engine::Ref<engine::ui::Image> _image;
  engine::Ref<engine::ui::Text> _lockedNameText;
  engine::Ref<engine::ui::Text> _availableNameText;
  engine::Ref<engine::ui::Text> _completedNameText;
  engine::Ref<MButton_Click> _button;
  engine::Ref<ObservedButton> _observedButton;
  engine::Ref<engine::GameObject> _devState;
  engine::Ref<engine::GameObject> _lockedState;
  engine::Ref<engine::GameObject> _availableState;
  engine::Ref<engine::GameObject> _completedState;

  engine::ui::Image* Image() const { return _image.get(); }
  ObservedButton* GetObservedButton() const { return _observedButton.get(); }

  // Names the district, shows exactly the look of the state and makes a click call `args.OnClick` with the
  // index, replacing the click of any earlier draw.
  void Draw(AreaDrawerArgs args);
  // Shifts the shown name's plate sideways so it stands inside a screen `screenWidth` pixels wide while the
  // pin's centre is on screen; the world map calls it after placing the pin.
  void KeepNameOnScreen(float screenWidth);

  static constexpr float MinNameFontSize = 16;
  static constexpr float NameMarginPx = 4;

 private:
  void FitName(engine::ui::Text& text);

  float _nameFontSize = 0;
};
