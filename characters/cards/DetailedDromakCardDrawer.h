#pragma once

#include <cstdint>
#include <set>

#include "characters/cards/DromakCardDrawer.h"
#include "core/ERarity.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// The card of the character window: the card drawer with the name, health, damage, level cap and the
// copies held against those the next merge needs, and a pulsing rank star.
class DetailedDromakCardDrawer : public DromakCardDrawer {
 public:
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> healthText;
  engine::Ref<engine::ui::Text> damageText;
  engine::Ref<engine::ui::Text> _cardsText;
  engine::Ref<engine::ui::Text> _maxLevelText;

  DetailedDromakCardDrawer() = default;
  DetailedDromakCardDrawer(const DetailedDromakCardDrawer& other);

  void Draw(const DromakCardDrawerData& data) override;
  // Pulses rank icon `dromakCardRank` - 1 unless a pulse runs already.
  void AnimateRangStar(std::int32_t dromakCardRank);
  // Ends the pulse and puts the star back to its own size.
  void StopRankStarPulseAnimation();
  bool IsRankStarPulsing() const { return _rankStarPulse && _rankStarPulse->IsActive(); }

 protected:
  void OnDestroy() override;

 private:
  void DrawCards();

  engine::tween::TweenPtr _rankStarPulse;
  engine::Ref<engine::Transform> _pulsingStar;
  // Rarities whose merge list has no entry for a shown rank, logged once each.
  std::set<ERarity> _missingMergeCountLogged;
};
