/*
 * Shows a value as a row of coloured segments borrowed from a pool. SetValue and
 * SetBackgroundColor both end in Refresh, which first has the row rebuilt if its length is wrong,
 * then recolours what changed and remembers the fill count for the next comparison.
 */
#include "ui/components/ObjectProgressbar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void ObjectProgressbar::SetValue(float value) {
  const float raw = std::clamp(value, 0.0f, 1.0f) * static_cast<float>(segmentCount);
  std::int32_t fillCount = static_cast<std::int32_t>(std::trunc(raw));
  // With ten segments, 0.37 gives 3.7 and fills 3; 0.04 gives 0.4, cut to 0 and raised to 1.
  if (value > 0 && fillCount == 0) fillCount = 1;
  // The length check makes the first call draw even for 0, which equals the initial
  // `oldFillCount`.
  if (fillCount != oldFillCount || static_cast<std::int32_t>(segments.size()) != segmentCount)
    Refresh(fillCount, false);
}

void ObjectProgressbar::SetBackgroundColor(engine::Color color) {
  const float dr = color.r - bgColor.r, dg = color.g - bgColor.g, db = color.b - bgColor.b, da = color.a - bgColor.a;
  const bool same = dr * dr + dg * dg + db * db + da * da < 1e-10f;
  if (same && static_cast<std::int32_t>(segments.size()) == segmentCount) return;
  bgColor = color;
  Refresh(oldFillCount, true);
}

void ObjectProgressbar::Refresh(std::int32_t fillCount, bool recolourAll) {
  // New segments don't have this bar's colours yet, so all of them must be painted.
  if (EnsureSegments()) recolourAll = true;
  // Only the segments between the old and the new fill change colour, unless every one is to be drawn.
  const auto count = static_cast<std::int32_t>(segments.size());
  std::size_t from = 0;
  std::size_t to = segments.size();
  if (!recolourAll) {
    // Going from 3 to 6, or back, touches segments 3, 4 and 5.
    from = static_cast<std::size_t>(std::clamp(std::min(oldFillCount, fillCount), 0, count));
    to = static_cast<std::size_t>(std::clamp(std::max(oldFillCount, fillCount), 0, count));
  }
  for (std::size_t i = from; i < to; ++i) {
    if (!segments[i]) continue;
    if (auto* renderer = segments[i]->GetComponent<engine::SpriteRenderer>())
      renderer->color = static_cast<std::int32_t>(i) < fillCount ? fillColor : bgColor;
  }
  oldFillCount = fillCount;
}

void ObjectProgressbar::ReturnSegments() {
  Pool* pool = Pool::Instance();
  for (auto& segment : segments) {
    if (!segment) continue;
    if (pool)
      pool->Push(segment.get());
    else
      engine::Object::Destroy(&segment->gameObject());
  }
  segments.clear();
}

bool ObjectProgressbar::EnsureSegments() {
  if (static_cast<std::int32_t>(segments.size()) == segmentCount) return false;
  ReturnSegments();
  if (!segmentPrefab || !rootT) return true;
  const engine::Vector3 direction = rootT->right();
  const std::type_info& type = segmentPrefab->GetPoolObjectType();
  const std::string& subtype = segmentPrefab->GetPoolObjectSubtype();
  for (std::int32_t i = 0; i < segmentCount; ++i) {
    PoolObject* segment = Pool::Get(type, subtype, rootT.get());
    // Stopping early leaves the row short, so the next SetValue returns these segments and tries
    // again.
    if (!segment) return true;
    // Centres the row on the root: ten segments 0.25 apart run from -1.125 to 1.125.
    const float c = segmentOffset * static_cast<float>(1 - segmentCount) * 0.5f + segmentOffset * static_cast<float>(i);
    segment->transform().SetLocalPosition(direction * c);
    segments.emplace_back(segment);
  }
  return true;
}
