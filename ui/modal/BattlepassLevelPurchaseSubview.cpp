/*
 * Fills and presents the popup for buying a battle pass level. Show sets the texts, picks the
 * buttons for the mode, fills the rewards and price, activates the panel and then waits for its
 * slide-in. UpdateState reuses the two fill steps to refresh the content, leaving the buttons,
 * visibility and animation alone.
 */
#include "ui/modal/BattlepassLevelPurchaseSubview.h"

#include <fmt/format.h>

#include <string>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "ui/ModalPopupController.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemAmountView.h"
#include "ui/modal/SubviewParts.h"

namespace {

void ShowPart(engine::Component* part, bool show) {
  if (part) part->gameObject().SetActive(show);
}

// An absent reward hides its tile, so a tile filled by an earlier call does not keep showing old
// content.
void ShowReward(ItemAmountView* tile, const std::shared_ptr<const ItemCommonVisualData>& reward) {
  if (!tile) return;
  if (reward)
    tile->Show(reward);
  else
    tile->Hide();
}

}  // namespace

void BattlepassLevelPurchaseSubview::FillTexts(const ModalPopupParamsView& params) {
  if (_title) {
    _title->SetText(params.Title);
    // An empty title hides its label, unlike the button labels, which keep their text when given
    // an empty string.
    ShowPart(_title.get(), !params.Title.empty());
  }
  if (_description) {
    _description->SetText(params.Description);
    ShowPart(_description.get(), !params.Description.empty());
  }
}

void BattlepassLevelPurchaseSubview::FillRewards(const ModalPopupParamsView& params) {
  // An empty label keeps the template's text.
  if (_cancelationText && !params.Cancelation.empty()) _cancelationText->SetText(params.Cancelation);
  // Both confirmation labels receive the same text, whichever buttons the mode shows.
  if (!params.Confirmation.empty()) {
    if (_confirmationText) _confirmationText->SetText(params.Confirmation);
    if (_confirmationTextBig) _confirmationTextBig->SetText(params.Confirmation);
  }
  ShowReward(_reward1View.get(), params.Reward1ViewData);
  ShowReward(_reward2View.get(), params.Reward2ViewData);
  // The lock marks the second reward, so a level with the free reward alone shows none.
  if (_premiumLock) _premiumLock->SetActive(params.IsPremiumLocked && params.Reward2ViewData != nullptr);
  if (_priceText) _priceText->SetText(std::to_string(params.PurchaseCost));
}

engine::Task<> BattlepassLevelPurchaseSubview::Show(EModalViewMode mode,
                                                    std::shared_ptr<const ModalPopupParamsView> params) {
  if (!params) {
    engine::Log::Error("ArgumentNullException(popupParams");
    co_return;
  }
  FillTexts(*params);
  // The mode decides between the Ok and Cancel pair and the single Confirm button. Each case sets
  // all three, so nothing carries over from an earlier mode.
  switch (mode) {
    case EModalViewMode::HaveChoiceMode:
      ShowPart(_buttonOk.get(), true);
      ShowPart(_buttonCancel.get(), true);
      ShowPart(_buttonConfirm.get(), false);
      break;
    case EModalViewMode::OnlyConfirmMode:
      ShowPart(_buttonOk.get(), false);
      ShowPart(_buttonCancel.get(), false);
      ShowPart(_buttonConfirm.get(), true);
      break;
    default:
      // An unknown mode hides the whole popup and ends before the rewards are filled, though the
      // title and description have already been changed.
      gameObject().SetActive(false);
      engine::Log::Error(
          fmt::format("ArgumentOutOfRangeException({}, {})", "mode", static_cast<std::int32_t>(mode)));
      co_return;
  }
  FillRewards(*params);
  // Activated after the content is filled and before the slide starts.
  gameObject().SetActive(true);
  engine::Task<> slid =
      subview_parts::SlideIn(_panelTransform, restingPosition(), _offscreenOffset, _animationDuration);
  // The returned task finishes once the slide-in does, so a caller awaiting Show resumes with the
  // panel in place.
  co_await slid;
}

void BattlepassLevelPurchaseSubview::UpdateState(const ModalPopupParamsView& params) {
  FillTexts(params);
  FillRewards(params);
}
