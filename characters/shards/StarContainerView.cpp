/*
 * Turns a rank and its segments into a row of full, partly filled and empty stars, and passes taps
 * on the upgrade button to OnUpgradeClicked.
 */
#include "characters/shards/StarContainerView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "ui/MButton.h"

void StarView::Draw(std::int32_t filledSegments) {
  for (std::int32_t i = 0; i < SegmentCapacity(); ++i)
    if (_segments[static_cast<std::size_t>(i)]) _segments[static_cast<std::size_t>(i)]->SetActive(i < filledSegments);
}

void StarContainerView::Awake() {
  if (!_upgradeButton) return;
  // The handler holds a checked reference, so a tap that arrives after the row is gone raises
  // nothing.
  engine::Ref<StarContainerView> self(this);
  _upgradeButton->OnClickSet([self] {
    if (self) self->OnUpgradeClicked.Raise();
  });
}

void StarContainerView::OnDestroy() { OnUpgradeClicked.Clear(); }

void StarContainerView::Draw(std::int32_t rank, std::int32_t rankSegment, std::int32_t maxRank, bool canUpgrade) {
  const auto stars = static_cast<std::int32_t>(_stars.size());
  const std::int32_t shown = std::max(0, std::min(maxRank - 1, stars));
  // With rank 3, maxRank 5 and four stars, shown is 4 and current 2: two full stars, one by
  // segments, one empty. At rank 5 current equals shown, so all four are full.
  const std::int32_t current = std::clamp(rank - 1, 0, shown);
  for (std::int32_t i = 0; i < stars; ++i) {
    StarView* star = _stars[static_cast<std::size_t>(i)].get();
    if (!star) continue;
    const bool active = i < shown;
    star->gameObject().SetActive(active);
    if (!active) continue;
    if (i < current)
      star->Draw(star->SegmentCapacity());
    else if (i == current)
      star->Draw(std::clamp(rankSegment, 0, star->SegmentCapacity()));
    else
      star->Draw(0);
  }
  if (_upgradeArrow) _upgradeArrow->SetActive(canUpgrade);
}
