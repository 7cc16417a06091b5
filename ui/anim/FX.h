#pragma once

#include <cstdint>

#include "engine/Enum.h"
#include "engine/scene/Component.h"

DROMAK_ENUM(EVibrationType, std::int32_t, Light = 0, Medium = 1, Heavy = 2)

// The game's one entry for haptic feedback.
class FX : public engine::Component {
 public:
  // One pulse of that strength when the player has vibration on. The haptics and the settings are looked
  // up on every call, so a pulse before the services are up does nothing.
  static void Vibrate(EVibrationType vibrationType);
};
