#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class Sprite;
}

// What one Dromak pass cell shows of its reward; a reward without id gets an empty model.
struct DromakPassRewardModel {
  std::shared_ptr<engine::Sprite> Icon;
  std::int32_t Amount = 0;

  bool IsEmpty() const { return !Icon && Amount == 0; }
};
