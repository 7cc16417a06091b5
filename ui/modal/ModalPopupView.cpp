/*
 * Shows a modal popup by picking the subview for the requested size, fading the dim behind it and
 * starting its slide. Awake binds the buttons of all subviews to the same three answer events, and
 * the bindings last until OnDestroy. Show records the chosen subview in one of two slots, and Hide
 * and UpdateState work from those slots alone. Show does not take down a different subview that is
 * already up, so Hide comes before it. Hide is a coroutine, so the view may be shown again or
 * destroyed while it waits.
 */
#include "ui/modal/ModalPopupView.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "core/VezaDB.h"
#include "engine/Log.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ModalPopupController.h"
#include "ui/ObservedButton.h"
#include "ui/UIBackKey.h"
#include "ui/items/ItemAmountView.h"
#include "ui/modal/BattlepassLevelPurchaseSubview.h"
#include "ui/modal/ModalSubview.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The dim starts here on Show and returns here on Hide. It never fades to zero: Hide switches the
// object off once the slide is over.
constexpr float kMinAlpha = 0.2f;

}  // namespace

ModalPopupView::ModalPopupView() : _disposable(std::make_unique<engine::rx::CompositeDisposable>()) {}

// Constructor and destructor are defined in this file because the header only forward-declares
// CompositeDisposable, and unique_ptr needs the complete type to delete it.
ModalPopupView::~ModalPopupView() = default;

void ModalPopupView::Awake() {
  // The large subview answers like the others, so a request of that size is not left without an answer.
  _alertSubViews = {_modalSubviewSmall, _modalSubviewMedium, _modalSubviewWithProgressBar, _modalSubviewLarge};
  // OnOkClicked and its siblings are event members, so the calls in these lambdas raise the event.
  // Missing subviews and missing buttons are skipped.
  auto listen = [this](ModalSubview* subview) {
    if (!subview) return;
    if (ObservedButton* ok = subview->ButtonOk()) ok->BindClick([this] { OnOkClicked(); }, *_disposable);
    if (ObservedButton* cancel = subview->ButtonCancel())
      cancel->BindClick([this] { OnCancelClicked(); }, *_disposable);
    if (ObservedButton* confirm = subview->ButtonConfirm())
      confirm->BindClick([this] { OnConfirmClicked(); }, *_disposable);
  };
  for (const auto& subview : _alertSubViews) listen(subview.get());
  // The level purchase is not part of _alertSubViews, so without this call its buttons would raise
  // no answer.
  listen(_levelPurchaseSubview.get());
}

// Drops the click bindings, whose lambdas hold a bare pointer to this view.
void ModalPopupView::OnDestroy() { _disposable->Dispose(); }

// Null means either a size outside the enum or a subview that was not assigned. Show refuses both.
ModalSubview* ModalPopupView::SubviewFor(EModalPopupSize size) const {
  switch (size) {
    case EModalPopupSize::OnlyDescription:
      return _modalSubviewSmall.get();
    case EModalPopupSize::TitleAndDescription:
      return _modalSubviewMedium.get();
    case EModalPopupSize::ImageAndDescription:
      return _modalSubviewLarge.get();
    case EModalPopupSize::WithProgressBar:
      return _modalSubviewWithProgressBar.get();
    case EModalPopupSize::LevelPurchaseConfirmation:
      return _levelPurchaseSubview.get();
  }
  return nullptr;
}

ModalSubview* ModalPopupView::ActiveSubview() const {
  if (_activeSubView) return _activeSubView.get();
  return _activeLevelPurchaseSubview.get();
}

void ModalPopupView::SetBackgroundActive(bool active) {
  if (_backGround) _backGround->gameObject().SetActive(active);
}

// A fade still running is killed first, or two tweens would write the same colour. With the
// defaults, Show goes from 0.2 to 0.7 in 0.3 seconds and passes 0.45 halfway. SetUpdate(true)
// keeps it running while game time is paused.
void ModalPopupView::FadeBackground(float from, float to) {
  if (!_backGround) return;
  ui::Image& background = *_backGround;
  engine::tween::Kill(background);
  background.SetColor({0, 0, 0, from});
  engine::tween::DOFade(background, to, _fadeDuration)->SetEase(engine::tween::Ease::Linear).SetUpdate(true);
}

bool ModalPopupView::Show(std::shared_ptr<const ModalPopupParamsView> params, EModalPopupSize size,
                          EModalViewMode mode) {
  ModalSubview* subview = SubviewFor(size);
  if (!subview) {
    if (size == EModalPopupSize::LevelPurchaseConfirmation)
      engine::Log::Error("LevelPurchaseSubview is not assigned");
    else
      engine::Log::Error(
          fmt::format("ArgumentOutOfRangeException({}, {})", "size", static_cast<std::int32_t>(size)));
    return false;
  }
  // The last check before anything changes, so a refused request leaves the screen, the active
  // slots and the back key as they were.
  if (!subview->CanShow(mode, params.get())) return false;
  gameObject().SetActive(true);
  SetBackgroundActive(true);
  FadeBackground(kMinAlpha, _maxAlpha);
  // On screen from the start of its slide, so an answer during the slide hides it.
  if (size == EModalPopupSize::LevelPurchaseConfirmation)
    _activeLevelPurchaseSubview = subview;
  else
    _activeSubView = subview;
  // The back key answers the popup as its cancel button does, while the mode shows one; a popup that asks
  // only for a confirmation takes the press and stays, so no screen beneath it closes.
  UIBackKey& back = UIBackKey::On(gameObject());
  ObservedButton* cancel = mode == EModalViewMode::HaveChoiceMode ? subview->ButtonCancel() : nullptr;
  back.button = cancel ? cancel->Button : engine::Ref<ui::Button>();
  back.action = [] {};
  back.Opened();
  // params is moved from here, so it must not be read after this line. The task is not awaited:
  // Show returns true while the panel is still sliding.
  engine::Task<> shown = subview->Show(mode, std::move(params));
  shown.Forget();
  return true;
}

engine::Task<> ModalPopupView::Hide() {
  const engine::Ref<ModalPopupView> self(this);
  // Undoes the Opened call from Show before the slide starts, so the back key is released at once.
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
  for (engine::Ref<ModalSubview>* active : {&_activeSubView, &_activeLevelPurchaseSubview}) {
    // A copy, because Show may put another subview into the slot during the wait. The slot is
    // cleared below only if it still holds the one that was hidden.
    engine::Ref<ModalSubview> subview = *active;
    if (!subview) continue;
    FadeBackground(_maxAlpha, kMinAlpha);
    engine::Task<> hidden = subview->Hide();
    co_await hidden;
    // The view may have been destroyed during the slide, and no member can be touched then.
    if (!self) co_return;
    if (*active == subview) *active = nullptr;
  }
  // If the medium popup slides out while Show brings up the small one, the slot now holds the
  // small one, and the dim and the view must stay active for it.
  if (ActiveSubview()) co_return;
  SetBackgroundActive(false);
  gameObject().SetActive(false);
}

void ModalPopupView::UpdateState(std::shared_ptr<const ModalPopupParamsView> params) {
  if (!params) return;
  if (_activeSubView) _activeSubView->UpdateState(*params);
  if (_activeLevelPurchaseSubview) _activeLevelPurchaseSubview->UpdateState(*params);
}
