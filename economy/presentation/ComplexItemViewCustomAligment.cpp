/*
 * Lays the tiles out in staggered rows after the base view has filled them. The order matters: the
 * base show decides which tiles are active and their sibling order, and the layout takes its
 * positions from that list.
 */
#include "economy/presentation/ComplexItemViewCustomAligment.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

void ComplexItemViewCustomAligment::Show(const std::shared_ptr<const LootboxVisual>& box) {
  ComplexItemView::Show(box);
  ApplyChessLayout(ItemTransforms());
}

void ComplexItemViewCustomAligment::Show(const ItemCommonVisualDataListRef& items) {
  ComplexItemView::Show(items);
  ApplyChessLayout(ItemTransforms());
}

void ComplexItemViewCustomAligment::ApplyChessLayout(const std::vector<engine::Ref<engine::Transform>>& tiles) const {
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (!tiles[i]) continue;
    const int index = static_cast<int>(i);
    // Zero columns means one endless row instead of a division by zero. With the default 4 columns
    // and 90 by 90 cells, tile 5 gets row 1 and column 1, so x is 45 + 90 = 135 and y is -90.
    const int row = columns == 0 ? 0 : index / columns;
    const int column = index - row * columns;
    const float x = (row % 2 == 1 ? cellWidth * 0.5f : 0) + cellWidth * static_cast<float>(column);
    const float y = -cellHeight * static_cast<float>(row);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(tiles[i].get()))
      rect->SetAnchoredPosition(engine::Vector2(x, y));
    else
      tiles[i]->SetLocalPosition(engine::Vector3(x, y, 0));
  }
}
