#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Text;
}

// A level marker on the Dromak pass track.
class DromakPassLevelProgressView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> _progressText;

  void SetProgress(std::int32_t requiredProgress);
};
