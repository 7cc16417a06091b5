/*
 * The horizontal pass only anchors and sizes the children; the vertical pass chooses the columns
 * and rows and places each child on both axes. Full lines share one origin, while the last line
 * gets its own along the start axis. A start corner other than the upper left is handled by
 * mirroring cell indices, not by moving those origins.
 */
#include "ui/components/CenteredGridLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Rect.h"
#include "engine/scene/RectTransform.h"

namespace {
// Rounds up: 7 children in lines of 3 give (7 + 3 - 1) / 3 = 3 lines. A divisor of 0 or less gives
// 0 instead of a division by zero.
int CenteredGridCeilDiv(int a, int b) {
  return b <= 0 ? 0 : (a + b - 1) / b;
}

// How many cells of `cell` and `space` fit in `length`, at least one.
int CenteredGridFit(float length, float cell, float space) {
  if (cell + space <= 0) return std::numeric_limits<int>::max();
  // The last cell needs no space after it, so one space is added to the length: 320 with cells of
  // 100 and spaces of 10 gives 330 / 110 = 3. The extra 0.001 keeps an exact fit from being
  // rounded down to one cell fewer.
  return std::max(1, static_cast<int>(std::floor((length + space + 0.001f) / (cell + space))));
}
}  // namespace

void CenteredGridLayout::SetLayoutHorizontal() {
  for (engine::RectTransform* child : rectChildren()) {
    if (child->anchorMin() != engine::Vector2(0, 1)) child->SetAnchorMin({0, 1});
    if (child->anchorMax() != engine::Vector2(0, 1)) child->SetAnchorMax({0, 1});
    if (child->sizeDelta() != cellSize) child->SetSizeDelta(cellSize);
  }
}

void CenteredGridLayout::SetLayoutVertical() {
  const auto& children = rectChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const engine::Rect own = rectTransform().rect();
  const float cx = cellSize.x, cy = cellSize.y, sx = spacing.x, sy = spacing.y;

  int columns = 1, rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = constraintCount;
    if (n > columns) rows = CenteredGridCeilDiv(n, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = constraintCount;
    if (n > rows) columns = CenteredGridCeilDiv(n, rows);
  } else {
    columns = CenteredGridFit(own.width - static_cast<float>(padding.horizontal()), cx, sx);
    rows = CenteredGridFit(own.height - static_cast<float>(padding.vertical()), cy, sy);
  }
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);

  const bool horizontalStart = startAxis == Axis::Horizontal;
  // A line is a row when the grid fills horizontally and a column when it fills vertically.
  const int perLine = horizontalStart ? columns : rows;
  const int lines = CenteredGridCeilDiv(n, perLine);
  // The block is aligned by the cells it occupies: 2 children where 5 columns fit count as 2
  // columns. The early return for an empty grid keeps the upper bounds at 1 or more, as clamp
  // requires.
  const int actualX = horizontalStart ? std::clamp(columns, 1, n) : std::clamp(columns, 1, lines);
  const int actualY = horizontalStart ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, n);
  // 7 children in lines of 3 leave 1 for the last line, which starts at index 6. With 6 children
  // the remainder is 0, which means a full last line of 3.
  const int lastCount = n % perLine == 0 ? perLine : n % perLine;
  const int lastLineStart = n - lastCount;

  const int alignment = static_cast<int>(childAlignment);
  // The alignment counts row by row through a 3 by 3 table: 7 gives column 1 and row 2, so 0.5
  // across (centred) and 1 down (lower edge).
  const float alignX = static_cast<float>(alignment % 3) * 0.5f;
  const float alignY = static_cast<float>(alignment / 3) * 0.5f;
  const auto offsetX = [&](float size) {
    return static_cast<float>(padding.left) +
           (own.width - size - static_cast<float>(padding.horizontal())) * alignX;
  };
  const auto offsetY = [&](float size) {
    return static_cast<float>(padding.top) +
           (own.height - size - static_cast<float>(padding.vertical())) * alignY;
  };
  const auto span = [](int count, float cell, float space) {
    return static_cast<float>(count) * cell + static_cast<float>(count - 1) * space;
  };
  const float bx = offsetX(span(actualX, cx, sx));
  const float by = offsetY(span(actualY, cy, sy));
  // Only the start axis differs for the last line. In a width of 400 without padding, centred rows
  // of three 100 wide cells with spaces of 10 span 320 and start at 40, while a single cell left
  // over starts at 150.
  const float lx = horizontalStart ? offsetX(span(lastCount, cx, sx)) : bx;
  const float ly = horizontalStart ? by : offsetY(span(lastCount, cy, sy));

  const bool mirrorColumns = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool mirrorRows = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    const int line = i / perLine;
    const int pos = i % perLine;
    int column = horizontalStart ? pos : line;
    int row = horizontalStart ? line : pos;
    // Both mirror tests need the indices from before mirroring, as the row test would otherwise
    // read a column that has already been flipped.
    const int rowBefore = row, columnBefore = column;
    if (mirrorColumns) {
      // A short last row is flipped within its own count, since its origin already allows for its
      // length: two cells swap 0 and 1 and do not move to the far columns.
      const int k = horizontalStart && rowBefore == actualY - 1 ? lastCount : actualX;
      column = k - 1 - column;
    }
    if (mirrorRows) {
      const int k = !horizontalStart && columnBefore == actualX - 1 ? lastCount : actualY;
      row = k - 1 - row;
    }
    const bool inLastLine = i >= lastLineStart;
    SetChildAlongAxis(*children[i], 0, (inLastLine ? lx : bx) + (cx + sx) * static_cast<float>(column), cx);
    SetChildAlongAxis(*children[i], 1, (inLastLine ? ly : by) + (cy + sy) * static_cast<float>(row), cy);
  }
}
