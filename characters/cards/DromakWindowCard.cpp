/*
 * Passes the rank star calls on to the detailed card drawer and hands out the merge hint button's
 * object, with an unassigned part turning the call into a no-op.
 */
#include "characters/cards/DromakWindowCard.h"

#include "characters/cards/DetailedDromakCardDrawer.h"
#include "engine/scene/GameObject.h"
#include "ui/MButton.h"

engine::GameObject* DromakWindowCard::MergeHintButton() const {
  return mergeHintButton ? &mergeHintButton->gameObject() : nullptr;
}

void DromakWindowCard::AnimateRangStar(std::int32_t dromakCardRank) {
  if (cardDrawer) cardDrawer->AnimateRangStar(dromakCardRank);
}

void DromakWindowCard::StopRangStarAnimation() {
  if (cardDrawer) cardDrawer->StopRankStarPulseAnimation();
}
