#pragma once

#include <cstdint>
#include <vector>

#include "core/Pool.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A world-space bar of separate segments in a row centred on `rootT`: the first N take the fill colour,
// the rest the background colour. Segments are taken from the app-wide pool (by the template's class and
// subtype) on the first draw and again whenever their number differs from `segmentCount`, the old ones
// going back; without the pool or its template no segment is made. A segment without a sprite renderer is
// placed but not coloured.
class ObjectProgressbar : public engine::Component {
 public:
  // The pooled segment template: its class and subtype select the pooled instances.
  engine::Ref<PoolObject> segmentPrefab;
  engine::Color fillColor = engine::Color::white();
  engine::Color bgColor{0.2f, 0.2f, 0.2f, 1};
  // Parent of the segments; its right direction lays out the row.
  engine::Ref<engine::Transform> rootT;
  std::int32_t segmentCount = 10;
  // Distance between neighbouring segment centres, in the root's local units.
  float segmentOffset = 0.25f;
  std::vector<engine::Ref<PoolObject>> segments;
  std::int32_t oldFillCount = 0;

  // Fills `value` (clamped to 0..1) of the segments, rounded down; any positive value fills one at least.
  // Redraws only when the filled count or the number of segments changed.
  void SetValue(float value);
  // Recolours the empty segments; nothing when the colour is the current one and the row is complete.
  void SetBackgroundColor(engine::Color color);

 private:
  void ReturnSegments();
  // Recolours the segments whose fill changed from the last draw, or every one with `recolourAll` or when
  // the segments were taken anew.
  void Refresh(std::int32_t fillCount, bool recolourAll);
  // Takes the segments anew when their number is not `segmentCount`; true when it did.
  bool EnsureSegments();
};
