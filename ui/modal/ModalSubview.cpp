/*
 * Runs one popup panel: the params are checked by CanShow, written into the parts by Fill, and the
 * panel then slides in with the buttons its mode calls for. UpdateState goes through Fill again
 * and leaves buttons, link action and position alone. The buttons are only handed out here, and
 * ModalPopupView binds their clicks. Show and Hide complete when their slide does.
 */
#include "ui/modal/ModalSubview.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/ModalPopupController.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemAmountView.h"
#include "ui/modal/SubviewParts.h"

namespace {

// Switches the whole game object of the part, children included. A null part is ignored.
void ShowIf(engine::Component* part, bool show) {
  if (part) part->gameObject().SetActive(show);
}

}  // namespace

// Remembers where the layout placed the panel, before any slide moves it. Each SlideIn returns to
// this point.
void ModalSubview::Awake() {
  if (_panelTransform) restingPosition_ = _panelTransform->anchoredPosition();
}

ObservedButton* ModalSubview::ButtonOk() const { return _buttonOk.get(); }
ObservedButton* ModalSubview::ButtonCancel() const { return _buttonCancel.get(); }
ObservedButton* ModalSubview::ButtonConfirm() const { return _buttonConfirm.get(); }

// Changes nothing, so ModalPopupView can ask before it activates anything, and Show can ask again
// for direct callers.
bool ModalSubview::CanShow(EModalViewMode mode, const ModalPopupParamsView* params) const {
  if (!params) {
    engine::Log::Error("ArgumentNullException(popupParams");
    return false;
  }
  switch (mode) {
    case EModalViewMode::OnlyConfirmMode:
      if (_buttonConfirm) return true;
      engine::Log::Error("[ModalSubview] " + gameObject().name() + ": _buttonConfirm is not assigned");
      return false;
    case EModalViewMode::HaveChoiceMode:
      if (_buttonOk && _buttonCancel) return true;
      engine::Log::Error("[ModalSubview] " + gameObject().name() + ": _buttonOk or _buttonCancel is not assigned");
      return false;
  }
  engine::Log::Error(
      fmt::format("ArgumentOutOfRangeException({}, {})", "mode", static_cast<std::int32_t>(mode)));
  return false;
}

// Hiding an empty part does not move the others: the template fixed the rects, so the description
// keeps its place when the title or icon is gone.
void ModalSubview::Fill(const ModalPopupParamsView& params) {
  if (_title) {
    _title->SetText(params.Title);
    ShowIf(_title.get(), !params.Title.empty());
  }
  if (_description) {
    _description->SetText(params.Description);
    ShowIf(_description.get(), !params.Description.empty());
  }
  if (_itemAmountView) {
    if (params.AmountViewData)
      _itemAmountView->Show(params.AmountViewData);
    else
      _itemAmountView->Hide();
  }
  if (_iconImage) {
    _iconImage->SetSprite(params.Sprite);
    ShowIf(_iconImage.get(), params.Sprite != nullptr);
  }
  // An empty label text means keep the current one, so the button still reads what it read before.
  if (_cancelationText && !params.Cancelation.empty()) _cancelationText->SetText(params.Cancelation);
  if (_confirmationText && !params.Confirmation.empty()) {
    _confirmationText->SetText(params.Confirmation);
    // Sits inside the check above, so the big label is updated only when _confirmationText is
    // assigned as well.
    if (_confirmationTextBig) _confirmationTextBig->SetText(params.Confirmation);
  }
  if (_progressBar) _progressBar->SetValue(params.Progress);
}

// The pair and the single button are never on together, as they occupy the same space.
void ModalSubview::SetButtons(EModalViewMode mode) {
  const bool choice = mode == EModalViewMode::HaveChoiceMode;
  ShowIf(_buttonOk.get(), choice);
  ShowIf(_buttonCancel.get(), choice);
  ShowIf(_buttonConfirm.get(), !choice);
}

engine::Task<> ModalSubview::Show(EModalViewMode mode, std::shared_ptr<const ModalPopupParamsView> params) {
  if (!CanShow(mode, params.get())) {
    gameObject().SetActive(false);
    co_return;
  }
  // Contents and buttons are set before activation, so the panel does not appear with the previous
  // popup's text.
  Fill(*params);
  SetButtons(mode);
  linkAction = params->linkAction;
  gameObject().SetActive(true);
  // restingPosition_ is read after the activation above, so an Awake that runs on first activation
  // has already stored it.
  engine::Task<> slid = subview_parts::SlideIn(_panelTransform, restingPosition_, _offscreenOffset, _animationDuration);
  co_await slid;
}

engine::Task<> ModalSubview::Hide() {
  // Reads empty should the popup go while the panel slides.
  const engine::Ref<ModalSubview> self(this);
  engine::Task<> slid = subview_parts::SlideOut(_panelTransform, _offscreenOffset, _animationDuration);
  co_await slid;
  if (self) self->gameObject().SetActive(false);
}

void ModalSubview::UpdateState(const ModalPopupParamsView& params) { Fill(params); }

// Finds the link under the tap and passes its entry to the popup's action. A negative index means
// no link was hit, and an index past the list is ignored too: with two links only 0 and 1 get
// through.
void ModalSubview::OnPointerClick(engine::ui::PointerEventData& e) {
  if (!_description || !linkAction) return;
  const int link = engine::ui::FindIntersectingLink(*_description, e.position, nullptr);
  if (link < 0) return;
  const auto& links = _description->parsed().links;
  if (static_cast<std::size_t>(link) < links.size()) linkAction(links[static_cast<std::size_t>(link)]);
}
