#pragma once

#include "engine/ui/Layout.h"

// A grid layout whose last, incomplete line is placed by itself after the child alignment (centred under
// the full lines for a centred alignment) instead of starting at the grid's edge. It uses the grid's own
// settings and replaces only its two layout passes.
class CenteredGridLayout : public engine::ui::GridLayoutGroup {
 public:
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};
