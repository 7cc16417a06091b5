#pragma once

#include <cstdint>

#include "engine/Event.h"

// The unit cards of the before-fight screen: drawn while the before-fight state lasts, their taps and
// revive taps passed on.
class IDromakCardsViewController {
 public:
  virtual ~IDromakCardsViewController() = default;
  virtual engine::Event<std::int32_t>& OnCardClicked() = 0;
  virtual engine::Event<std::int32_t>& OnReviveButtonClicked() = 0;
  // Draws the cards anew and keeps them current until Deactivate.
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};
