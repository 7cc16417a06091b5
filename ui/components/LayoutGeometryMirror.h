#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/ILayout.h"
#include "engine/ui/Layout.h"

namespace engine {
class RectTransform;
}

// Copies the positions, pivots, sizes and scales of one layout's children onto the children of another
// rectangle, shifted by the alignment of the two rectangles, so that two parallel hierarchies line up.
class LayoutGeometryMirror : public engine::Component, public engine::ui::ILayoutController {
 public:
  engine::Ref<engine::RectTransform> _sourceLayout;
  engine::Ref<engine::RectTransform> _self;
  bool _copyWidth = true;
  bool _copyHeight = true;
  bool _copyContainerSize = false;
  engine::ui::TextAnchor _childAlignment = engine::ui::TextAnchor::UpperLeft;

  void ApplyGeometry();
  engine::Vector2 GetAlignmentOffset() const;

  void SetLayoutHorizontal() override { ApplyGeometry(); }
  void SetLayoutVertical() override { ApplyGeometry(); }

 protected:
  void OnEnable() override;
};
