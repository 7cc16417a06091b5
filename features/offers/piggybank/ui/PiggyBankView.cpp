/*
 * Drives the piggy bank screen from opening to closing. ShowPopup checks the offer and copies its
 * row into _currentData, and the other methods read that copy until Hide clears it. Either the
 * onboarding page comes first and its confirmation leads on to ShowMainContent, or ShowMainContent
 * runs at once. ShowMainContent picks the starting amount, calls Refresh and then listens to the
 * storage, so a later change of the same offer refreshes again. Each Refresh replaces the running
 * amount count, which starts after a delay and saves the shown amount only when it runs to its
 * end.
 */
#include "features/offers/piggybank/ui/PiggyBankView.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "features/offers/piggybank/PiggyBankSubscriptions.h"
#include "board/IBoardHud.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/offers/piggybank/IPiggyBankAvailabilityProvider.h"
#include "features/offers/piggybank/IPiggyBankDiscountController.h"
#include "features/offers/piggybank/IPiggyBankStorage.h"
#include "features/offers/piggybank/ui/PiggyBankOnboardingUiView.h"
#include "features/offers/piggybank/ui/PiggyBankTooltipsHelper.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/EGameUIState.h"
#include "ui/components/PaperMoneyEffect.h"

// Prices, discount and HUD may be null, and the methods that use them test for it. Without a
// discount controller Refresh falls back to the row's own Sku.
void PiggyBankView::Construct(std::shared_ptr<IPiggyBankAvailabilityProvider> availability,
                              std::shared_ptr<IPiggyBankStorage> storage,
                              engine::di::Optional<sdk::store::IPaymentChannel> prices,
                              std::shared_ptr<IPiggyBankDiscountController> discount,
                              engine::di::Optional<IBoardHud> hud) {
  _availability = std::move(availability);
  _storage = std::move(storage);
  _prices = std::move(prices);
  _discount = std::move(discount);
  _hud = std::move(hud);
}

// Each button is optional, and its subscription is kept in _buttons until OnDestroy.
void PiggyBankView::Awake() {
  UIScreen::Awake();
  if (_openOnboardingButton)
    _buttons.Add(_openOnboardingButton->OnClickAsObservable().Subscribe([this] { ShowOnboarding(true); }));
  if (_closeButton) _buttons.Add(_closeButton->OnClickAsObservable().Subscribe([this] { Hide(); }));
  if (_backgroundCloseButton)
    _buttons.Add(_backgroundCloseButton->OnClickAsObservable().Subscribe([this] { Hide(); }));
  if (_buyButton)
    _buttons.Add(_buyButton->OnClickAsObservable().Subscribe([this] {
      // After Hide there is no current row, so a tap on a closed screen publishes nothing. The
      // view only reports the offer id and leaves the purchase to its subscribers.
      if (_currentData) _onBuyButtonClicked.OnNext(_currentData->OfferID);
    }));
}

void PiggyBankView::OnDestroy() {
  // Cancelling first ends the waits in PlayFlipAsync, which hold this token.
  _destroyed.Cancel();
  piggy_bank::EndSubscription(_storageSubscription);
  piggy_bank::EndSubscription(_onboardingSubscription);
  _buttons.Dispose();
  _onBuyButtonClicked.Dispose();
  StopAmountAnimation();
}

// Opens the screen, or closes it when no offer is available or the offer was already claimed. The
// row pointer is filled by IsFeatureAvailable and is read only after that call returns true, so
// the order of the three tests matters.
void PiggyBankView::ShowPopup(bool showOnboarding) {
  const PiggyBankData* row = nullptr;
  if (!_availability || !_availability->IsFeatureAvailable(row) || _storage->WasClaimed(row->OfferID)) {
    Hide();
    return;
  }
  // A copy is kept, so the screen doesn't depend on how long the provider's row lives.
  _currentData = *row;
  Show(true);
  if (!showOnboarding) {
    ShowMainContent();
    HideOnboarding(false).Forget();
    return;
  }
  ShowOnboarding(false);
  // The main part stays hidden until the onboarding is confirmed, when ShowMainContent turns it on
  // again.
  if (_mainView) _mainView->SetActive(false);
}

// Used both for the first opening and for the onboarding button. The previous subscription is
// ended first, so opening the page twice still gives one reaction to a confirmation.
void PiggyBankView::ShowOnboarding(bool withAnimation) {
  if (!_onboardingUiView) return;
  piggy_bank::EndSubscription(_onboardingSubscription);
  _onboardingSubscription = _onboardingUiView->OnConfirmClicked().Subscribe([this] {
    // Only the first confirmation counts.
    piggy_bank::EndSubscription(_onboardingSubscription);
    // The content is made ready before the flip starts, so it is already there when the page goes
    // away.
    ShowMainContent();
    HideOnboarding(true).Forget();
    if (_storage) _storage->SetOnboardingShown();
  });
  if (withAnimation && _kupilkaAnimator) _kupilkaAnimator->Play(AnimPiggyBankFlipBack);
  _onboardingUiView->Show();
}

engine::Task<> PiggyBankView::HideOnboarding(bool withFlip) {
  if (withFlip && _kupilkaAnimator) {
    // The view can be destroyed while the flip is awaited. The reference lives in the coroutine
    // and is tested before a member is touched again.
    engine::Ref<PiggyBankView> self(this);
    engine::Task<> flip = PlayFlipAsync(self, _destroyed.Token());
    co_await flip;
    if (!self) co_return;
  }
  if (_onboardingUiView) _onboardingUiView->Hide();
}

engine::Task<> PiggyBankView::PlayFlipAsync(engine::Ref<PiggyBankView> self, engine::CancellationToken token) {
  // The animator is held apart from the view, so the wait conditions can test it even after the
  // view is gone. A lost animator ends both waits.
  engine::Ref<engine::Animator> animator = self->_kupilkaAnimator;
  animator->Play(AnimPiggyBankFlip, 0, 0);
  // The flip state has to be entered before its time is read, otherwise the progress of the state
  // played before could pass for a finished flip. A cancelled wait returns here.
  engine::Task<bool> entered =
      engine::WaitUntil(
          [animator] { return !animator || animator->GetCurrentAnimatorStateInfo(0).IsName(AnimPiggyBankFlip); }, token)
          .SuppressCancellation();
  if (co_await entered) co_return;
  engine::Task<bool> finished =
      engine::WaitUntil([animator] { return !animator || animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1; },
                        token)
          .SuppressCancellation();
  co_await finished;
}

void PiggyBankView::ShowMainContent() {
  if (!_currentData) return;
  if (_mainView) _mainView->SetActive(true);
  if (_tooltipsHelper) _tooltipsHelper->CancelAllTooltipsAndHide();
  const std::string offerId = _currentData->OfferID;
  // The count starts from what the player saw last, kept between 0 and the present amount. With 80
  // saved and 50 in the bank it starts at 50; with a negative amount the upper bound becomes 0,
  // because std::clamp needs bounds in order.
  const int amount = _storage->GetAccumulatedAmount(offerId);
  _currentDisplayedAccumulated = std::clamp(_storage->GetLastDisplayedAccumulatedCount(offerId), 0, std::max(amount, 0));
  Refresh(offerId);
  piggy_bank::EndSubscription(_storageSubscription);
  _storageSubscription = _storage->OnChanged().Subscribe([this](const PiggyBankOfferSave& record) {
    if (_currentData && record.OfferId == _currentData->OfferID) Refresh(record.OfferId);
  });
}

// The currency names the sprite placed before the number; without a current row that name is
// empty.
std::string PiggyBankView::MilestoneText(int value) const {
  return fmt::format(fmt::runtime(MilestoneTextFormat), _currentData ? _currentData->Currency : std::string(), value);
}

// Redraws everything that depends on the row or the amount, then starts a new count from the
// amount now on screen.
void PiggyBankView::Refresh(const std::string& offerId) {
  if (!_currentData) return;
  const PiggyBankData& row = *_currentData;
  const int to = _storage->GetAccumulatedAmount(offerId);
  if (_progressSlider) {
    _progressSlider->SetMinValue(0);
    _progressSlider->SetMaxValue(static_cast<float>(row.Milestone2));
  }
  if (_firstMilestoneSlider) {
    _firstMilestoneSlider->SetMinValue(0);
    _firstMilestoneSlider->SetMaxValue(1);
    // The mark is the first milestone's share of the last one: 500 of 2000 gives 0.25. A last
    // milestone below 1 gives 0 and avoids dividing by zero.
    _firstMilestoneSlider->SetValue(row.Milestone2 < 1 ? 0.0f
                                                       : static_cast<float>(row.Milestone1) /
                                                             static_cast<float>(row.Milestone2));
  }
  if (_firstMilestoneText) _firstMilestoneText->SetText(MilestoneText(row.Milestone1));
  if (_lastMilestoneText) _lastMilestoneText->SetText(MilestoneText(row.Milestone2));
  if (_millestone1ReachedView) _millestone1ReachedView->SetActive(to >= row.Milestone1);
  if (_millestoneLastReachedView) _millestoneLastReachedView->SetActive(to >= row.Milestone2);
  // The row is copied: switching the discount on publishes the record, which refreshes again.
  const PiggyBankData held = row;
  const std::optional<std::string> sku = _discount ? _discount->GetActiveSku(&held, offerId) : held.Sku;
  // The nested refresh may have led to the screen being hidden. The row reference may be stale
  // from here on, so the rest reads only the held copy.
  if (!_currentData) return;
  // The discount counts as on only when the row has a discount product and it is the active one.
  // Then the regular Sku is passed along as the old price.
  const bool discount = !held.DiscountSku.empty() && sku && *sku == held.DiscountSku;
  if (_priceText) _priceText->SetText(PriceText(sku.value_or(std::string()), discount ? held.Sku : std::string()));
  if (_benefitView) _benefitView->SetActive(discount);
  if (_discountPercentText) _discountPercentText->SetText(held.DiscountDisplayValue);
  StopAmountAnimation();
  _amountAnimation = std::make_shared<engine::CancellationTokenSource>();
  AnimateAccumulatedValue(engine::Ref<PiggyBankView>(this), _currentDisplayedAccumulated, to, _amountAnimation)
      .Forget();
}

std::string PiggyBankView::PriceText(const std::string& sku, const std::string& oldSku) const {
  if (sku.empty() || !_prices || !_prices->IsReady()) return {};
  const std::string price = _prices->GetLocalizedPrice(sku, sdk::store::ProductKind::Consumable);
  if (oldSku.empty()) return price;
  return "<size=22><s>" + _prices->GetLocalizedPrice(oldSku, sdk::store::ProductKind::Consumable) +
         "</s></size>  <size=25>" + price + "</size>";
}

// Remembers the value even when the slider or the text is absent. The tween calls this at each
// step, so a refresh in mid-count goes on from the number on screen.
void PiggyBankView::ShowValue(int value) {
  _currentDisplayedAccumulated = value;
  if (_progressSlider) _progressSlider->SetValue(static_cast<float>(value));
  if (_accumulatedAmountText) _accumulatedAmountText->SetText(MilestoneText(value));
}

void PiggyBankView::StopAmountAnimation() {
  // The token is cancelled before the tween is killed. The kill wakes AnimateAccumulatedValue,
  // which then sees the cancelled token and leaves without saving a half-way amount.
  if (_amountAnimation) {
    _amountAnimation->Cancel();
    _amountAnimation.reset();
  }
  if (_amountTween) {
    std::exchange(_amountTween, nullptr)->Kill();
  }
}

// Waits 0.8 seconds, then counts evenly for 1 second: from 100 to 300 the text reads about 200
// after 1.3 seconds. Static, with a reference to the view, since the view may be destroyed during
// either wait.
engine::Task<> PiggyBankView::AnimateAccumulatedValue(engine::Ref<PiggyBankView> self, int from, int to,
                                                      std::shared_ptr<engine::CancellationTokenSource> source) {
  // Without both the slider and the text there is nothing to count, so the final amount is taken
  // at once.
  if (!self->_progressSlider || !self->_accumulatedAmountText) {
    self->ShowValue(to);
    co_return;
  }
  self->ShowValue(from);
  const engine::CancellationToken token = source->Token();
  engine::Task<bool> delay =
      engine::Delay(AccumulatedAnimDelay, engine::TimeKind::Scaled, token).SuppressCancellation();
  if (co_await delay) co_return;
  if (!self) co_return;
  std::function<int()> get = [self] { return self ? self->_currentDisplayedAccumulated : 0; };
  std::function<void(int)> set = [self](int value) {
    if (self) self->ShowValue(value);
  };
  auto tween = engine::tween::ToInt(std::move(get), std::move(set), to, AccumulatedAnimDuration);
  tween->SetEase(engine::tween::Ease::Linear);
  self->_amountTween = tween;
  engine::Task<> killed = tween->AwaitForKill();
  co_await killed;
  // The wait ends both when the count completes and when StopAmountAnimation kills it. The token
  // tells them apart, and only a completed count is saved.
  if (!self || token.IsCancellationRequested()) co_return;
  if (self->_amountTween == tween) self->_amountTween.reset();
  self->SaveLastDisplayedAccumulated();
}

void PiggyBankView::SaveLastDisplayedAccumulated() {
  if (!_currentData || _currentData->OfferID.empty()) return;
  _storage->SetLastDisplayedAccumulatedCount(_currentData->OfferID, _currentDisplayedAccumulated);
}

void PiggyBankView::PlayFirstMilestoneReachedCelebration() {
  if (_paperMoneyEffect) _paperMoneyEffect->SpawnGroup();
  if (_tooltipsHelper) _tooltipsHelper->ShowFirstMilestoneTooltip();
}

void PiggyBankView::PlayLastMilestoneReachedCelebration() {
  if (_paperMoneyEffect) _paperMoneyEffect->SpawnGroup();
  if (_tooltipsHelper) _tooltipsHelper->ShowLastMilestoneTooltip();
}

void PiggyBankView::ShowBuyTip() {
  if (_tooltipsHelper) _tooltipsHelper->ShowBuyTip();
}

// The subscriptions end and the row is cleared before the screen closes, so a storage change can't
// refresh a closing screen. A count cut short isn't saved here.
void PiggyBankView::Hide() {
  piggy_bank::EndSubscription(_onboardingSubscription);
  piggy_bank::EndSubscription(_storageSubscription);
  _currentData.reset();
  StopAmountAnimation();
  if (_tooltipsHelper) _tooltipsHelper->CancelAllTooltipsAndHide();
  if (_mainView) _mainView->SetActive(false);
  if (_onboardingUiView) _onboardingUiView->Hide();
  Show(false);
}

void PiggyBankView::SetHudPaused(bool paused) {
  // The closed state the screen takes when it is made is no return to the board.
  if (!paused && !_pausedHud) return;
  // The flag is kept even without a HUD, and it lets one closing release the pause only once.
  _pausedHud = paused;
  if (_hud) _hud->SetGameUIState(paused ? EGameUIState::Paused : EGameUIState::Vovurido);
}

void PiggyBankView::OnShow() {
  UIScreen::OnShow();
  SetHudPaused(true);
}

void PiggyBankView::OnHide() {
  UIScreen::OnHide();
  SetHudPaused(false);
}
