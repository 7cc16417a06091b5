#pragma once

#include <memory>
#include <string>

#include "engine/scene/Template.h"

namespace engine {
class Sprite;
}

// The skin asset of a character: its skin id, model template and portrait.
struct DromakSO {
  std::string VisualId;
  engine::Template Model;
  std::shared_ptr<engine::Sprite> Icon;
  // Mirror the portrait horizontally.
  bool FlipPortraitX = false;
};

using DromakSORef = std::shared_ptr<const DromakSO>;
