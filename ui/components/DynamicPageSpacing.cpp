/*
 * UpdateSpacing derives the row's spacing and side padding from one width difference, then
 * rebuilds the layout with updating_ raised so that the resulting size change does not call it
 * again.
 */
#include "ui/components/DynamicPageSpacing.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"

void DynamicPageSpacing::Start() {
  if (!layout) layout = GetComponent<engine::ui::HorizontalLayoutGroup>();
  UpdateSpacing();
}

void DynamicPageSpacing::OnRectTransformDimensionsChange() {
  // The spacing's own rebuild changes the size again; one pass settles it.
  if (updating_) return;
  UpdateSpacing();
}

void DynamicPageSpacing::UpdateSpacing() {
  if (!viewport || !pagePrefab || !layout) return;
  // A viewport of 1080 and a page of 800 give 280 of spacing and 140 on each side, so pages repeat
  // every 1080. A page wider than the viewport gives 0, not a negative spacing.
  const float s = std::max(0.0f, viewport->rect().width - pagePrefab->rect().width);
  layout->spacing = s;
  layout->padding.left = layout->padding.right = engine::Mathf::RoundToInt(s / 2);
  if (auto* own = gameObject().rectTransform()) {
    updating_ = true;
    engine::ui::LayoutRebuilder::Rebuild(*own);
    updating_ = false;
  }
}
