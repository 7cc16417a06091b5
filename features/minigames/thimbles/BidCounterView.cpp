/*
 * Writes a balance, stake or payout into one text and turns it red for a stake. SetBid leaves the
 * colour alone, so the red stays until ActivatePercentagedBid or enabling the object brings back
 * _intialColor.
 */
#include "features/minigames/thimbles/BidCounterView.h"

#include "core/MFormat.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/minigames/thimbles/IThimbleIconProvider.h"

namespace Thimbles_MiniGame {

void BidCounterView::OnEnable() {
  if (_count) _count->SetColor(_intialColor);
}

void BidCounterView::SetBid(Enums::EBidType bidType, std::int32_t amount, const IThimbleIconProvider* iconProvider) {
  const RewardIconInfo* row = _thimbleGameSo ? _thimbleGameSo->GetRewardIconInfoByType(bidType) : nullptr;
  // Without settings, a row or a provider the sprite is cleared, so the previous currency's icon
  // does not remain.
  if (_bidImage) _bidImage->SetSprite(row && iconProvider ? iconProvider->Get(row->Icon) : nullptr);
  if (_count) _count->SetText(MFormat::SplitThousands(amount, true));
}

void BidCounterView::ActivateBid(std::int32_t amount) {
  if (!_count) return;
  _count->SetText(MFormat::SplitThousands(amount, true));
  _count->SetColor({1, 0, 0, 1});
}

engine::Task<> BidCounterView::ActivatePercentagedBid(std::int32_t amount) {
  if (_count) {
    _count->SetText(MFormat::SplitThousands(amount, true));
    _count->SetColor(_intialColor);
  }
  co_return;
}

}  // namespace Thimbles_MiniGame
