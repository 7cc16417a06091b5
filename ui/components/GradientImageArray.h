#pragma once

#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Image;
}

// Colours a list of images along a ramp by each one's position (clamped to 0..1).
class GradientImageArray : public engine::Component {
 public:
  std::vector<std::pair<engine::Ref<engine::ui::Image>, float>> items;

  void SetColor(engine::Color start, engine::Color end);
};

// Holds the image on its own object, taken at the first Init.
class UIMask : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> image;
  // Unused; kept for templates that set it.
  engine::MaterialPropertyBlock block;
  bool didInit = false;

  void Init();
};
