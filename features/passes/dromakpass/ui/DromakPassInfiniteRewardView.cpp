/*
 * Draws the bonus cell from figures its owner pushes in and turns presses of the claim button into
 * an event without data. Nothing is counted here: a claim changes the display once the owner calls
 * UpdateView and UpdateClaimedCount again.
 */
#include "features/passes/dromakpass/ui/DromakPassInfiniteRewardView.h"

#include <string>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/numeric/Value.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void DromakPassInfiniteRewardView::Awake() {
  if (_claimButton)
    _click = _claimButton->OnClickAsObservable().Subscribe([this] { _onClaimClicked.OnNext(engine::rx::Unit{}); });
}

// Drops the relay set up in Awake, then the button's remaining listeners, so a late press cannot
// reach a destroyed view.
void DromakPassInfiniteRewardView::OnDestroy() {
  if (_click) _click->Dispose();
  if (_claimButton) _claimButton->onClick.RemoveAllListeners();
}

void DromakPassInfiniteRewardView::SetRewardVisual(std::shared_ptr<engine::Sprite> icon, std::int32_t amount) {
  _rewardAmount = amount;
  // A null icon leaves the earlier sprite in place while the amount still changes.
  if (_rewardIcon && icon) _rewardIcon->SetSprite(std::move(icon));
  if (_countText) _countText->SetText("x" + std::to_string(_rewardAmount));
}

// With 0 waiting, the inactive objects show and the button is disabled; with 1 the active ones
// show and it can be pressed.
void DromakPassInfiniteRewardView::UpdateView(std::int32_t availableCount) {
  _availableCount = availableCount;
  for (const auto& object : _activeStateObjects)
    if (object) object->SetActive(availableCount > 0);
  for (const auto& object : _inactiveStateObjects)
    if (object) object->SetActive(availableCount < 1);
  if (_claimButton) _claimButton->SetInteractable(availableCount > 0);
}

void DromakPassInfiniteRewardView::UpdateClaimedCount(std::int32_t claimedCount) {
  if (!_claimedCountText) return;
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto localization = locator ? locator->Get<ILocalization>() : nullptr;
  const engine::Value args[] = {engine::Value(claimedCount)};
  _claimedCountText->SetText(localization ? localization->GetFormat(InfiniteRewardCounterKey, args)
                                          : std::to_string(claimedCount));
}
