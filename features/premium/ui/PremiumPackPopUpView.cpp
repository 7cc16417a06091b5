/*
 * Drives the premium pack pop-up: fills its texts, passes its button clicks on, and slides it in
 * and out, stopping game time if asked. Construct supplies the services, Setup binds the buttons
 * and the price to one shop row, and Show and Hide then run the motion. Subscriptions live in one
 * disposable set that Setup clears and OnDestroy disposes of. Delayed callbacks hold a checked
 * reference to the view, so they do nothing once it is gone.
 */
#include "features/premium/ui/PremiumPackPopUpView.h"

#include <string>
#include <utility>

#include "engine/Time.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/premium/IPremiumLocalizationProvider.h"
#include "features/shop/IPremiumPackController.h"
#include "features/shop/ShopItemData.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/ObservedButton.h"

void PremiumPackPopUpView::Construct(std::shared_ptr<IPremiumLocalizationProvider> premiumLocalizationProvider,
                                     engine::di::Optional<sdk::store::IPaymentChannel> paymentChannel,
                                     std::shared_ptr<IPremiumPackController> premiumPackController) {
  _premiumLocalizationProvider = std::move(premiumLocalizationProvider);
  _paymentChannel = std::move(paymentChannel);
  _premiumPackController = std::move(premiumPackController);
}

engine::RectTransform* PremiumPackPopUpView::Root() const {
  return _canvasGroup ? _canvasGroup->gameObject().rectTransform() : nullptr;
}

bool PremiumPackPopUpView::IsShown() const { return _canvasGroup && _canvasGroup->gameObject().activeSelf(); }

// Both flags change together: Show turns them on before the slide, and hiding turns them off just
// before the object is deactivated.
void PremiumPackPopUpView::SetCatching(bool on) {
  if (!_canvasGroup) return;
  _canvasGroup->interactable = on;
  _canvasGroup->blocksRaycasts = on;
}

void PremiumPackPopUpView::Setup(const ShopItemData& row) {
  // Makes Setup repeatable. Without it a second row would leave the old handlers in place, so one
  // click would be passed on twice, and an earlier wait could still write the old row's price.
  _disposables.Clear();
  const engine::Ref<PremiumPackPopUpView> self(this);
  if (_purchaseButton)
    _disposables.Add(_purchaseButton->OnClickAsObservable().Subscribe([self](engine::rx::Unit) {
      if (self) self->_onClickSubject.OnNext();
    }));
  for (const engine::Ref<ObservedButton>& close : _closeButtons)
    if (close)
      _disposables.Add(close->OnClickAsObservable().Subscribe([self](engine::rx::Unit) {
        if (self) self->_onCloseClickSubject.OnNext();
      }));
  // The store's price is known once the store and the pack are ready; until then the template's text stays.
  const ShopData product = ShopItemDataExtensions::ToOldShopData(row);
  const auto channel = _paymentChannel;
  const auto pack = _premiumPackController;
  // The payment channel is optional. Without it or the pack controller the clicks still work, as
  // they are bound above, and the price keeps the template's text.
  if (!channel || !pack) return;
  // Checks at each frame until both sides are ready, then First() ends the wait, so the price is
  // written once per Setup.
  _disposables.Add(engine::rx::EveryUpdate()
                       .Where([channel, pack](const std::int64_t&) { return channel->IsReady() && pack->IsReady(); })
                       .First()
                       .Subscribe([self, channel, product](std::int64_t) {
                         if (!self || !self->_priceText) return;
                         const auto kind = product.IsSubscription() ? sdk::store::ProductKind::Subscription
                                                                    : sdk::store::ProductKind::Consumable;
                         self->_priceText->SetText(channel->GetLocalizedPrice(product.Sku, kind));
                       }));
}

void PremiumPackPopUpView::Show(bool stopTime) {
  if (_premiumLocalizationProvider) {
    const std::vector<std::string> lines = _premiumLocalizationProvider->GetPremiumContetnt();
    // A field beyond the lines keeps the template's text.
    for (std::size_t i = 0; i < _premiumTexts.size() && i < lines.size(); ++i)
      if (_premiumTexts[i]) _premiumTexts[i]->SetText(lines[i]);
    if (_subscriptionText) _subscriptionText->SetText(_premiumLocalizationProvider->GetSubscriptionTextByType());
  }
  if (!_canvasGroup) return;
  _canvasGroup->gameObject().SetActive(true);
  SetCatching(true);
  // Time is stopped from the callback passed to the slide, not at the start of Show, and only if
  // the caller asked for it.
  _motion.SlideIn(_canvasGroup.get(), Root(), [self = engine::Ref<PremiumPackPopUpView>(this), stopTime] {
    if (self && stopTime) engine::Time::SetTimeScale(0);
  });
}

void PremiumPackPopUpView::Hide() {
  // Comes before the check, so game time runs again even if the pop-up is not on screen. The scale
  // is set to 1, whatever it was before Show.
  engine::Time::SetTimeScale(1);
  if (!IsShown()) return;
  _motion.SlideOut(_canvasGroup.get(), Root(), [self = engine::Ref<PremiumPackPopUpView>(this)] {
    if (!self) return;
    self->SetCatching(false);
    // The slide has moved the root away, so it is put back at rest before the object goes
    // inactive. OnHidden is raised last, so listeners find IsShown() already false.
    if (engine::RectTransform* root = self->Root()) root->SetAnchoredPosition(self->_motion.RestPosition());
    if (self->_canvasGroup) self->_canvasGroup->gameObject().SetActive(false);
    self->OnHidden.Raise();
  });
}

void PremiumPackPopUpView::HideInstant() {
  _motion.Stop();
  if (!_canvasGroup) return;
  // Has to be read before the object is deactivated, since IsShown() looks at that state. A pop-up
  // that was already hidden raises no OnHidden.
  const bool wasShown = IsShown();
  _canvasGroup->alpha = 0;
  SetCatching(false);
  _canvasGroup->gameObject().SetActive(false);
  if (wasShown) OnHidden.Raise();
}

void PremiumPackPopUpView::OnDestroy() {
  _motion.Stop();
  _disposables.Dispose();
}
