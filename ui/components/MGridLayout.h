#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
}

enum class Axis2D : std::int32_t { Horizontal = 0, Vertical = 1 };

class IRectTransform {
 public:
  virtual ~IRectTransform() = default;
  virtual engine::RectTransform* rectTRef() = 0;
};

// One cell's worth of a grid: a disabled one takes no cell and keeps its place.
class IGridElement : public IRectTransform {
 public:
  virtual bool gridEnabled() const = 0;
  virtual void EnableGrid(bool enable) = 0;
};

// The plain grid element: the rectangle of its own object.
class MGridElement : public engine::Component, public IGridElement {
 public:
  bool isGridEnabled = true;
  bool gridEnabled() const override { return isGridEnabled; }
  void EnableGrid(bool enable) override { isGridEnabled = enable; }
  engine::RectTransform* rectTRef() override;
};

// Lays its elements out in lines of `fitCount` cells along `axis` that fill the container's length there,
// square cells unless `setAxisBSize` fixes their size across, and sizes the content across to the lines.
class MGridLayout : public engine::Component {
 public:
  enum class FillType : std::int32_t { FixedSize = 0, FitCount = 1 };

  Axis2D axis = Axis2D::Horizontal;
  FillType fillType = FillType::FitCount;
  std::int32_t fitCount = 6;
  bool setAxisBSize = false;
  float axisBSize = 50;
  engine::Vector2 spacing{5, 5};
  // x and y: the margins at the start along x and y; z and w: those at the end.
  engine::Vector4 padding{5, 5, 5, 5};
  engine::Vector2 anchor{0, 1};
  // +1 lays out towards +x or +y, −1 towards −x or −y.
  engine::Vector2Int axisDir{1, -1};
  engine::Ref<engine::RectTransform> containerRectT;
  engine::Ref<engine::RectTransform> contentRectT;
  std::vector<engine::Ref<MGridElement>> items;

  void AddItem(MGridElement& item);
  // Recalculates whenever the item was listed.
  void RemoveItem(MGridElement& item, bool recalculate);
  void Recalculate();
};
