#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

// Moves a character, with everything under it, between its own render layer and the overlay layer
// "TopCharacter" (the dragged fighter drawn above a dimmed fight screen). Both layers are taken when the
// component is created.
class CharacterLayerController : public engine::Component {
 public:
  // The overlay layer for true, the object's own layer for false, down the whole hierarchy (inactive
  // children included).
  void SetOverlayState(bool isOverlay);
  void MoveToTop() { SetOverlayState(true); }
  void MoveToDefault() { SetOverlayState(false); }

 protected:
  void Awake() override;

 private:
  std::int32_t _originalLayer = 0;
  // -1 when the project names no such layer; the overlay then changes nothing.
  std::int32_t _topLayer = -1;
};
