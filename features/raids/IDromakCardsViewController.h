#pragma once

#include <cstdint>

#include "engine/Event.h"

// The unit cards of the before-fight screen: their taps and revive taps.
class IDromakCardsViewController {
 public:
  virtual ~IDromakCardsViewController() = default;
  virtual engine::Event<std::int32_t>& OnCardClicked() = 0;
  virtual engine::Event<std::int32_t>& OnReviveButtonClicked() = 0;
};
