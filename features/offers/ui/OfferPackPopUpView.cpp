/*
 * Drives the lootbox offer popup from show to hide. Show stores the offer id, turns the window on,
 * starts the countdown, fills the panel and slides the content in. Hide slides it out and leaves
 * the clean-up to the closing callback, which ends by raising OnHidden. The button handlers are
 * subscribed once in Awake and read the stored id at tap time, so they serve whichever offer is
 * shown.
 */
#include "features/offers/ui/OfferPackPopUpView.h"

#include <utility>

#include "core/ITimeProvider.h"
#include "core/TimeManager.h"
#include "economy/presentation/ILootboxInfoPanel.h"
#include "ui/items/ItemVisual.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/shop/IShopLootboxUIController.h"
#include "ui/ObservedButton.h"

void OfferPackPopUpView::Construct(engine::di::Lazy<IShopLootboxUIController> shopLootboxUIController,
                                   std::shared_ptr<ITimeProvider> timeProvider) {
  _shopLootboxUIController = std::move(shopLootboxUIController);
  if (_timerView) _timerView->SetTimeProvider(std::move(timeProvider));
}

void OfferPackPopUpView::Awake() {
  if (_infoButton)
    _clicks.Add(_infoButton->OnClickAsObservable().Subscribe([self = engine::Ref<OfferPackPopUpView>(this)] {
      // The id is empty until the first Show, and a tap then does nothing. Hide keeps the id, so
      // OfferId still names the last offer inside an OnHidden handler.
      if (self && !self->_offerId.empty()) self->_shopLootboxUIController->ShowBoxWindow(self->_offerId);
    }));
  if (_backgroundCloseButton)
    _clicks.Add(_backgroundCloseButton->OnClickAsObservable().Subscribe([self = engine::Ref<OfferPackPopUpView>(this)] {
      if (self) self->Hide();
    }));
}

// Looked up anew on each call; null when the object is unset or lacks the component, which makes
// both button getters null too.
ILootboxInfoPanel* OfferPackPopUpView::LootboxInfoView() const {
  return _lootboxInfoView ? _lootboxInfoView->GetComponent<ILootboxInfoPanel>() : nullptr;
}

ObservedButton* OfferPackPopUpView::PurchaseButton() const {
  ILootboxInfoPanel* panel = LootboxInfoView();
  return panel ? panel->PanelBuyButton() : nullptr;
}

ObservedButton* OfferPackPopUpView::CloseButton() const {
  ILootboxInfoPanel* panel = LootboxInfoView();
  return panel ? panel->PanelCloseButton() : nullptr;
}

// Stays true while the popup slides out, because the window is turned off only in Hide's callback.
bool OfferPackPopUpView::IsShown() const { return _window && _window->activeSelf(); }

void OfferPackPopUpView::SetInteractable(bool interactable) {
  if (!_canvasGroup) return;
  _canvasGroup->interactable = interactable;
  _canvasGroup->blocksRaycasts = interactable;
}

void OfferPackPopUpView::Show(const std::shared_ptr<const ItemVisual>& visual, engine::DateTime endTime,
                              const std::string& offerId) {
  _offerId = offerId;
  if (_window) _window->SetActive(true);
  if (_timerView) _timerView->StartCountdown(endTime);
  if (ILootboxInfoPanel* panel = LootboxInfoView()) panel->ShowOffer(visual);
  // Undoes what the last Hide switched off, before the slide starts, so the buttons need not wait
  // for its end.
  SetInteractable(true);
  _motion.SlideIn(_canvasGroup.get(), _content.get(), [self = engine::Ref<OfferPackPopUpView>(this)] {
    if (self) self->SetInteractable(true);
  });
}

void OfferPackPopUpView::Hide() {
  if (!IsShown()) return;
  _motion.SlideOut(_canvasGroup.get(), _content.get(), [self = engine::Ref<OfferPackPopUpView>(this)] {
    // The callback holds a Ref, not a bare pointer, because the view may be gone when it runs.
    if (!self) return;
    self->SetInteractable(false);
    // Puts the content back from where the slide left it, so the popup rests in its usual place
    // while hidden.
    if (self->_content) self->_content->SetAnchoredPosition(self->_motion.RestPosition());
    if (self->_window) self->_window->SetActive(false);
    if (ILootboxInfoPanel* panel = self->LootboxInfoView()) panel->HidePanel();
    // Raised last, so a handler already sees IsShown as false and may show the next offer.
    self->OnHidden.Raise();
  });
}

void OfferPackPopUpView::OnDestroy() {
  _motion.Stop();
  _clicks.Dispose();
}
