#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine
namespace engine::ui {
class Image;
}

// A pie of equal coloured segments, each with an anchor point at the angular middle of its slice.
class RadialChart : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _rootT;
  engine::Ref<engine::RectTransform> _segmentRootT;
  std::vector<engine::Color> _segmentColors;
  // A full disc, filled radially.
  std::shared_ptr<engine::Sprite> _segmentSprite;
  // How far the anchor points sit from the centre, as a share of the chart's half width.
  float _segmentRootOffset = 0.6f;
  int _segmentCount = 0;
  std::vector<engine::Ref<engine::ui::Image>> _segments;
  std::vector<engine::Ref<engine::RectTransform>> _segmentRootTs;

  // Replaces the segments with `segmentCount` new ones: segment i fills (i + 1) / count of the disc behind
  // the earlier ones, in colour i (cycling), and its anchor point is turned by 180 / count + 360 / count × i
  // degrees.
  void Draw(int segmentCount);
  const std::vector<engine::Ref<engine::RectTransform>>& GetSegmentRoots() const { return _segmentRootTs; }
};
