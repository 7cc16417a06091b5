/*
 * Runs a carousel of currency cards with one card in front. InitializeBidViews fills
 * _availableBids, which Swap and WaitForPlayerSelection then read, so it has to come first.
 * isAnimating guards the slide: Swap sets it before it first suspends and clears it once the
 * tweens have ended, and currentIndex changes only then.
 */
#include "features/minigames/thimbles/BidTypeSlider.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/WhenAll.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ButtonChoice.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "features/minigames/thimbles/IThimbleIconProvider.h"

namespace Thimbles_MiniGame {

using Enums::EBidType;
using Enums::SwapDirection;

void BidTypeSlider::Start() {
  // InitializeBidViews also calls Start, so it can run twice; without the flag each arrow would
  // get a second handler.
  if (_arrowsBound) return;
  _arrowsBound = true;
  // The arrows start a slide and do not wait for it.
  if (rightButton)
    _rightToken = rightButton->onClick.AddListener([this] {
      if (!isAnimating) Swap(SwapDirection::Right).Forget();
    });
  if (leftButton)
    _leftToken = leftButton->onClick.AddListener([this] {
      if (!isAnimating) Swap(SwapDirection::Left).Forget();
    });
}

void BidTypeSlider::OnDestroy() {
  // The handlers capture this, so they must not outlive the component.
  if (rightButton) rightButton->onClick.RemoveListener(_rightToken);
  if (leftButton) leftButton->onClick.RemoveListener(_leftToken);
}

void BidTypeSlider::InitializeBidViews(const std::vector<EBidType>& bidTypes, const IThimbleIconProvider* iconProvider) {
  Start();
  _availableBids.clear();
  // Covers the cards that get no currency this time as well, since an earlier call may have left
  // one of them shown.
  for (const auto& card : views) {
    if (!card) continue;
    card->gameObject().SetActive(false);
    if (card->CanvasGroup) card->CanvasGroup->alpha = 0;
  }
  std::size_t count = bidTypes.size();
  if (count > views.size()) {
    if (!_fewCardsLogged)
      engine::Log::Error(fmt::format("[BidTypeSlider] The template {0} has {1} currency cards for {2} currencies; "
                                     "the last ones are not offered.",
                                     _templateName, views.size(), bidTypes.size()));
    _fewCardsLogged = true;
    count = views.size();
  }
  for (std::size_t i = 0; i < count; ++i) {
    BidView* card = views[i].get();
    // An empty slot uses up its currency: with cards A, none, C and three currencies,
    // _availableBids holds A with the first and C with the third. Its indices can thus differ from
    // those of views.
    if (!card) continue;
    card->BidType = bidTypes[i];
    const RewardIconInfo* row = _thimbleGameSo ? _thimbleGameSo->GetRewardIconInfoByType(bidTypes[i]) : nullptr;
    if (card->RewardImage) card->RewardImage->SetSprite(row && iconProvider ? iconProvider->Get(row->BigIcon) : nullptr);
    _availableBids.push_back(card);
  }
  currentIndex = 0;
  if (!_availableBids.empty()) {
    // Only the front card is made visible here; Swap prepares another one when it slides in.
    BidView& front = *_availableBids.front();
    front.gameObject().SetActive(true);
    front.transform().SetLocalPosition({0, 0, 0});
    if (front.CanvasGroup) {
      front.CanvasGroup->alpha = 1;
      front.CanvasGroup->blocksRaycasts = true;
      front.CanvasGroup->interactable = true;
    }
    if (front.Button) front.Button->SetInteractable(true);
  }
  const bool arrows = _availableBids.size() > 1;
  if (rightButton) rightButton->gameObject().SetActive(arrows);
  if (leftButton) leftButton->gameObject().SetActive(arrows);
}

engine::Task<> BidTypeSlider::RightSwap() { return Swap(SwapDirection::Right); }
engine::Task<> BidTypeSlider::LeftSwap() { return Swap(SwapDirection::Left); }

// Slides the shown card out to the given side and the coming one in, fading them out and in; answers when
// all four tweens end. Kept out of the coroutine, whose frame would otherwise hold the two lambdas.
engine::Task<> BidTypeSlider::SlideCards(BidView& current, BidView& coming, float side) {
  std::vector<engine::Task<>> tweens;
  const auto fade = [&](BidView& card, float alpha) {
    // The tween runs on after this function returns, so its lambdas hold their own reference and
    // test it in case the card has been destroyed.
    engine::Ref<engine::ui::CanvasGroup> group = card.CanvasGroup;
    if (!group) return;
    auto tween = engine::tween::DOFade([group] { return group ? group->alpha : 0.0f; },
                                       [group](float a) {
                                         if (group) group->alpha = a;
                                       },
                                       alpha, animationDuration);
    tween->SetTarget(*group);
    tween->SetEase(fadeEase);
    tweens.push_back(tween->AwaitForCompletion());
  };
  const auto move = [&](BidView& card, float x) {
    auto tween = engine::tween::DOLocalMoveX(card.transform(), x, animationDuration);
    tween->SetEase(moveEase);
    tweens.push_back(tween->AwaitForCompletion());
  };
  move(current, side * targetPositionX);
  fade(current, 0);
  move(coming, 0);
  fade(coming, 1);
  return engine::WhenAll(std::move(tweens));
}

engine::Task<> BidTypeSlider::Swap(SwapDirection direction) {
  const auto count = static_cast<std::int32_t>(_availableBids.size());
  if (isAnimating || count < 2) co_return;
  isAnimating = true;
  // The component can be destroyed during the slide, so this reference is tested after the await,
  // before any member is touched.
  engine::Ref<BidTypeSlider> self(this);
  const std::int32_t next =
      direction == SwapDirection::Right ? (currentIndex - 1 + count) % count : (currentIndex + 1) % count;
  engine::Ref<BidView> current = _availableBids[static_cast<std::size_t>(currentIndex)];
  engine::Ref<BidView> coming = _availableBids[static_cast<std::size_t>(next)];
  const float side = direction == SwapDirection::Right ? 1.0f : -1.0f;
  // The coming card starts opposite to where the shown one leaves: for Right, with the default
  // 200, it starts at −200 while the other moves to 200.
  coming->transform().SetLocalPosition({-side * targetPositionX, 0, 0});
  if (coming->CanvasGroup) coming->CanvasGroup->alpha = 0;
  coming->gameObject().SetActive(true);
  if (current->Button) current->Button->SetInteractable(false);
  if (coming->Button) coming->Button->SetInteractable(false);

  engine::Task<> all = SlideCards(*current, *coming, side);
  co_await all;
  if (!self) co_return;
  if (current) current->gameObject().SetActive(false);
  isAnimating = false;
  currentIndex = next;
  if (coming && coming->Button) coming->Button->SetInteractable(true);
}

engine::Task<EBidType> BidTypeSlider::WaitForPlayerSelection(engine::CancellationToken token) {
  // Filled in step with types, so the tapped index finds the right currency even when a card
  // without a button was skipped.
  std::vector<engine::Ref<engine::ui::Button>> buttons;
  std::vector<EBidType> types;
  for (const auto& card : _availableBids) {
    if (!card || !card->Button) continue;
    buttons.push_back(card->Button);
    types.push_back(card->BidType);
  }
  // Each call hears the cards only while it waits, so an earlier wait's handlers cannot answer later.
  engine::Task<std::size_t> tapped = engine::ui::WaitForTapOnOne(std::move(buttons), token);
  const std::size_t index = co_await tapped;
  co_return types[index];
}

}  // namespace Thimbles_MiniGame
