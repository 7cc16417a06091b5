#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
namespace ui {
class HorizontalLayoutGroup;
}
}  // namespace engine

// Spaces a horizontal row of pages so that each sits centred in the viewport when the content is scrolled
// by whole viewport widths: the spacing is the viewport's width beyond a page's and half of it pads each
// side. Runs at start and whenever its own rectangle changes size.
class DynamicPageSpacing : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> viewport;
  // The page template's rectangle, whose width is read.
  engine::Ref<engine::RectTransform> pagePrefab;
  engine::Ref<engine::ui::HorizontalLayoutGroup> layout;

  void UpdateSpacing();

 protected:
  void Start() override;
  void OnRectTransformDimensionsChange() override;

 private:
  bool updating_ = false;
};
