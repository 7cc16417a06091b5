#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
}

// Marks a view that shows the overlay's currency bar over itself on purpose (the not-enough popup marks the
// missing currency on it): the bar stays while it is open.
class KeepsCurrencyBar final : public engine::Component {};

// Keeps the overlay's currency bar off the headers of the screens and windows beneath it. Every frame it
// looks at the open views of the world's screen stack, lowest first: while one of them reaches under the bar
// (its area overlaps the bar's) with no view above it that keeps the bar, the bar stands aside (inactive);
// it shows again once none does. Screens that show balances draw their own counters in their header.
class CurrencyBarClearance final : public engine::Component {
 public:
  // The bar's rectangle, switched off while it stands aside.
  engine::Ref<engine::RectTransform> bar;

  // Whether the bar shows now (false while it stands aside for a view).
  bool BarShown() const;

 protected:
  void LateUpdate() override;

 private:
  bool standingAside_ = false;
};
