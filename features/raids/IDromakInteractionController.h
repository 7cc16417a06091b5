#pragma once

#include <cstdint>

#include "engine/Event.h"

// What a tap on a unit card of the before-fight screen does: select, deselect or offer a revive, kept in
// step with the fight's squad selection.
class IDromakInteractionController {
 public:
  virtual ~IDromakInteractionController() = default;
  // Card id, selected.
  virtual engine::Event<std::int32_t, bool>& OnDromakSelectionChanged() = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  // Places the squad's standing units in the fight and drops the knocked-out ones.
  virtual void Refresh() = 0;
};
