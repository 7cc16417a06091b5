#pragma once

#include <memory>

#include "core/DeviceLanguage.h"

namespace engine {
class Sprite;
}

// A logo for one language of the loading screen.
struct LogoLanguage {
  DeviceLanguage SystemLanguage = DeviceLanguage::English;
  std::shared_ptr<engine::Sprite> Sprite;
};
