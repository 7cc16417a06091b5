#include "features/offers/ui/OfferPackPopUpView.h"

#include <utility>

#include "core/ITimeProvider.h"
#include "core/TimeManager.h"
#include "economy/presentation/ILootboxInfoPanel.h"
#include "ui/items/ItemVisual.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/shop/IShopLootboxUIController.h"
#include "ui/ObservedButton.h"

void OfferPackPopUpView::Construct(engine::di::Lazy<IShopLootboxUIController> shopLootboxUIController,
                                   std::shared_ptr<ITimeProvider> timeProvider) {
  _shopLootboxUIController = std::move(shopLootboxUIController);
  _timeProvider = std::move(timeProvider);
}

void OfferPackPopUpView::Awake() {
  if (_content) _shownY = _content->anchoredPosition().y;
  if (_infoButton)
    _clicks.Add(_infoButton->OnClickAsObservable().Subscribe([self = engine::Ref<OfferPackPopUpView>(this)] {
      if (self && !self->_offerId.empty()) self->_shopLootboxUIController->ShowBoxWindow(self->_offerId);
    }));
  if (_backgroundCloseButton)
    _clicks.Add(_backgroundCloseButton->OnClickAsObservable().Subscribe([self = engine::Ref<OfferPackPopUpView>(this)] {
      if (self) self->Hide();
    }));
}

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

bool OfferPackPopUpView::IsShown() const { return _window && _window->activeSelf(); }

void OfferPackPopUpView::Show(const std::shared_ptr<const ItemVisual>& visual, engine::DateTime endTime,
                              const std::string& offerId) {
  _offerId = offerId;
  _endTime = endTime;
  if (_window) _window->SetActive(true);
  _counting = true;
  DrawTimer();
  if (ILootboxInfoPanel* panel = LootboxInfoView()) panel->ShowOffer(visual);
  if (_sequence) _sequence->Kill();
  _sequence = engine::tween::MakeSequence();
  if (_canvasGroup) {
    _canvasGroup->alpha = 0;
    _sequence->Append(engine::tween::DOFade(*_canvasGroup, 1, FadeDuration));
  }
  if (_content) {
    _content->SetAnchoredPosition({_content->anchoredPosition().x, _shownY - SlideDistance});
    _sequence->Join(engine::tween::DOAnchorPosY(*_content, _shownY, FadeDuration));
  }
  _sequence->SetUpdate(true);
}

void OfferPackPopUpView::Hide() {
  if (!IsShown()) return;
  _counting = false;
  if (_sequence) _sequence->Kill();
  _sequence = engine::tween::MakeSequence();
  if (_canvasGroup) _sequence->Append(engine::tween::DOFade(*_canvasGroup, 0, FadeDuration));
  if (_content) _sequence->Join(engine::tween::DOAnchorPosY(*_content, _shownY - SlideDistance, SlideOutDuration));
  _sequence->SetUpdate(true);
  _sequence->OnComplete([self = engine::Ref<OfferPackPopUpView>(this)] {
    if (!self) return;
    if (self->_window) self->_window->SetActive(false);
    if (ILootboxInfoPanel* panel = self->LootboxInfoView()) panel->HidePanel();
    if (self->_content) self->_content->SetAnchoredPosition({self->_content->anchoredPosition().x, self->_shownY});
    self->OnHidden.Raise();
  });
}

void OfferPackPopUpView::Update() {
  if (_counting) DrawTimer();
}

void OfferPackPopUpView::DrawTimer() {
  if (!_timerText) return;
  engine::TimeSpan left = _endTime - TimeManager::UtcNow();
  if (left < engine::TimeSpan::Zero()) left = engine::TimeSpan::Zero();
  _timerText->SetText(_timeProvider ? _timeProvider->FormatTimerString(left) : std::string());
}

void OfferPackPopUpView::OnDestroy() {
  if (_sequence) _sequence->Kill();
  _clicks.Dispose();
}
