#pragma once

#include <vector>

#include "economy/presentation/ComplexItemView.h"

// A grid of item tiles laid out in staggered rows: `columns` tiles a row, every odd row shifted right by
// half a cell.
class ComplexItemViewCustomAligment : public ComplexItemView {
 public:
  int columns = 4;
  float cellWidth = 90;
  float cellHeight = 90;

  void Show(const std::shared_ptr<const LootboxVisual>& box) override;
  void Show(const ItemCommonVisualDataListRef& items) override;

 private:
  void ApplyChessLayout(const std::vector<engine::Ref<engine::Transform>>& tiles) const;
};
