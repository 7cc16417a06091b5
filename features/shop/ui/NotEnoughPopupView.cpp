/*
 * Drives the popup that offers products when a currency runs short, from filling its card slots to
 * its opening and closing animations. Show refreshes the overlay's currency bar, starts the
 * opening animation and binds enabled products to the slots. A purchase in a slot is passed on as
 * an event and then closes the popup, waiting for the opening to end if necessary. One sequence
 * and two flags hold the animation state, and the flags decide whether a request to open or close
 * takes effect.
 */
#include "features/shop/ui/NotEnoughPopupView.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "features/shop/IShopVisualProvider.h"
#include "features/shop/ui/ShopProductView.h"
#include "ui/OverlayUI.h"
#include "ui/UIBackKey.h"
#include "ui/overlay/CurrenciesView.h"
#include "ui/overlay/CurrencyBarClearance.h"

namespace not_enough_popup_view {

// Null when there is no overlay, so callers must check the result before using the bar.
CurrenciesView* OverlayBar() {
  OverlayUI* overlay = OverlayUI::Current();
  return overlay ? overlay->currencies.get() : nullptr;
}

}  // namespace not_enough_popup_view

void NotEnoughPopupView::Awake() {
  // The popup marks the missing currency on the overlay's bar, which stays over it.
  engine::GameObject& shown = _view ? *_view : gameObject();
  // Checked first so that an object already carrying the marker does not get a second one.
  if (!shown.GetComponent<KeepsCurrencyBar>()) shown.AddComponent<KeepsCurrencyBar>();
  if (_closeButton) _closeClick = _closeButton->onClick.AddListener([self = engine::Ref<NotEnoughPopupView>(this)] {
    if (self) self->Hide();
  });
  BackKey().button = _closeButton;
}

UIBackKey& NotEnoughPopupView::BackKey() { return UIBackKey::On(_view ? *_view : gameObject()); }

void NotEnoughPopupView::Initialize(ShopViewServices services) { _services = std::move(services); }

engine::RectTransform* NotEnoughPopupView::Popup() const {
  return _popupCanvasGroup ? _popupCanvasGroup->gameObject().rectTransform() : nullptr;
}

// Stays true during the closing animation, because the view is deactivated only when that
// animation completes.
bool NotEnoughPopupView::IsOpen() const { return _view && _view->activeSelf(); }

void NotEnoughPopupView::Show(EItemType currencyType, std::int32_t requiredAmount,
                              const std::vector<std::shared_ptr<ShopProductUiData>>& records,
                              const ShopItemRows& rows, std::shared_ptr<IShopLootboxUIController> lootboxWindow) {
  CurrenciesView* bar = not_enough_popup_view::OverlayBar();
  // The bar is drawn first and the missing currency is coloured afterwards, once the popup has
  // been started.
  if (bar) bar->DrawCurrencies();
  ShowPopup();
  if (_currencyImage && _services.Visual) _currencyImage->SetSprite(_services.Visual->GetPriceSprite(currencyType));
  _notEnoughAmount = requiredAmount;
  if (bar) bar->CurrencyToNotEnoughColors(currencyType);

  // Works on a copy so that the lootbox window belongs to this showing and the stored services
  // stay unchanged.
  ShopViewServices services = _services;
  services.LootboxWindow = std::move(lootboxWindow);
  // Advances only for records that can be sold, so skipped ones leave no gap: with two slots and
  // three records of which the second is disabled, the first and third fill slots 0 and 1.
  std::size_t slot = 0;
  for (const auto& record : records) {
    if (slot >= _shopProductViews.size()) break;
    if (!record) continue;
    const ShopItemData* row = nullptr;
    for (const auto& candidate : rows)
      if (candidate && candidate->Id == record->Id) {
        row = candidate.get();
        break;
      }
    // A record without a catalogue row is skipped just like a disabled one.
    if (!row || !row->IsEnabled) continue;
    ShopProductView* view = _shopProductViews[slot].get();
    // Advanced before the null check, so an unassigned slot uses up its record instead of passing
    // it to the next slot.
    ++slot;
    if (!view) continue;
    view->gameObject().SetActive(true);
    view->Initialize(record, services, EMechanicName::Ad, EMechanicDetail::NotEnoughPopup);
    // The subscription is held until closing completes. The weak-style check of the reference
    // guards against the popup being destroyed before the event arrives.
    _disposables.Add(view->OnPurchaseSuccessfuly().Subscribe([self = engine::Ref<NotEnoughPopupView>(this)] {
      if (self) self->OnSlotPurchased();
    }));
  }
}

void NotEnoughPopupView::OnSlotPurchased() {
  _onItemPurchased.OnNext();
  // Hide returns at once while an animation runs, so a purchase during opening is remembered in a
  // flag that the opening's completion acts on. During closing, the call to Hide simply has no
  // effect.
  if (_isAnimating && _isOpening)
    _hideWhenOpened = true;
  else
    Hide();
}

void NotEnoughPopupView::ShowPopup() {
  if (_isAnimating) return;
  _isAnimating = true;
  _isOpening = true;
  _hideWhenOpened = false;
  if (_closeButton) _closeButton->SetInteractable(false);
  // The view is activated before its contents are reset to zero scale and zero alpha, the values
  // from which the animation starts.
  if (_view) _view->SetActive(true);
  BackKey().Opened();
  engine::RectTransform* popup = Popup();
  if (popup) popup->gameObject().SetActive(true);
  if (popup) popup->SetLocalScale({0, 0, 0});
  if (_popupCanvasGroup) _popupCanvasGroup->alpha = 0;
  if (_sequence) _sequence->Kill();
  _sequence = engine::tween::MakeSequence();
  if (popup) {
    auto scale = engine::tween::DOScale(*popup, 1.0f, _animationDuration);
    scale->SetEase(engine::tween::Ease::OutBack);
    _sequence->Append(scale);
  }
  // The fade runs alongside the scaling but ends sooner: with the default 0.25 seconds it takes
  // 0.2.
  if (_popupCanvasGroup) _sequence->Join(engine::tween::DOFade(*_popupCanvasGroup, 1, 0.8f * _animationDuration));
  _sequence->SetUpdate(true);
  _sequence->OnComplete([self = engine::Ref<NotEnoughPopupView>(this)] {
    if (!self) return;
    // Must be cleared before the deferred Hide below, which would otherwise return without closing
    // anything.
    self->_isAnimating = false;
    self->_isOpening = false;
    if (self->_closeButton) self->_closeButton->SetInteractable(true);
    if (self->_hideWhenOpened) {
      self->_hideWhenOpened = false;
      self->Hide();
    }
  });
}

void NotEnoughPopupView::Hide() {
  if (_isAnimating) return;
  // The back key is told at the start of the closing, not at its end, and only when the closing
  // really begins.
  BackKey().Closed();
  _isAnimating = true;
  _isOpening = false;
  if (_closeButton) _closeButton->SetInteractable(false);
  if (_sequence) _sequence->Kill();
  _sequence = engine::tween::MakeSequence();
  engine::RectTransform* popup = Popup();
  if (popup) {
    auto scale = engine::tween::DOScale(*popup, 0.0f, _hideAnimationDuration);
    scale->SetEase(engine::tween::Ease::InBack);
    _sequence->Append(scale);
  }
  if (_popupCanvasGroup) _sequence->Join(engine::tween::DOFade(*_popupCanvasGroup, 0, _hideAnimationDuration));
  _sequence->SetUpdate(true);
  // The bar returns to its idle colours as soon as closing starts, without waiting for the
  // animation.
  if (CurrenciesView* bar = not_enough_popup_view::OverlayBar()) bar->AllCurrenciesToIdleColors();
  _sequence->OnComplete([self = engine::Ref<NotEnoughPopupView>(this)] {
    if (!self) return;
    self->_isAnimating = false;
    if (self->_view) self->_view->SetActive(false);
    if (engine::RectTransform* shown = self->Popup()) shown->gameObject().SetActive(false);
    for (const auto& slot : self->_shopProductViews)
      if (slot) slot->gameObject().SetActive(false);
    // Cleared, not disposed, because the next Show adds new slot subscriptions to the same
    // container.
    self->_disposables.Clear();
    if (self->_closeButton) self->_closeButton->SetInteractable(true);
  });
}

// Being disabled in mid-animation must not leave the flags dependent on the completion callback:
// with _isAnimating stuck at true, both ShowPopup and Hide would return immediately from then on.
void NotEnoughPopupView::OnDisable() {
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  _isAnimating = false;
  _isOpening = false;
}

void NotEnoughPopupView::Dispose() { _disposables.Dispose(); }

void NotEnoughPopupView::OnDestroy() {
  // A token of 0 means that Awake registered no listener, so there is nothing to remove.
  if (_closeButton && _closeClick != 0) _closeButton->onClick.RemoveListener(_closeClick);
  _disposables.Dispose();
}
