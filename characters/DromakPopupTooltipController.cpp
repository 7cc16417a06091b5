#include "characters/DromakPopupTooltipController.h"

#include "characters/DromakCard.h"
#include "characters/IDromakLocalizationProvider.h"
#include "ui/components/HintTarget.h"
#include "ui/tutorial/ITooltipController.h"

DromakPopupTooltipController::DromakPopupTooltipController(
    std::shared_ptr<ITooltipController> tooltipController,
    std::shared_ptr<IDromakLocalizationProvider> localizationProvider)
    : _tooltipController(std::move(tooltipController)), _localizationProvider(std::move(localizationProvider)) {}

void DromakPopupTooltipController::Bind(HintTarget* classHintTarget, const DromakCard* card) {
  Unbind();
  if (!card || !classHintTarget) return;
  _classHintTarget = engine::Ref<HintTarget>(classHintTarget);
  // The class is read at tap time, from a copy, so the icon follows the card's template without holding
  // on to a roster entry that may move.
  classHintTarget->SetClickCallback([this, bound = *card] {
    // A card whose template is gone has no class to tell.
    if (const auto info = bound.DromakInfo()) ShowCardClassInfoTooltip(info->dromakClass);
  });
  classHintTarget->Enable(true);
}

void DromakPopupTooltipController::ShowCardClassInfoTooltip(EDromakClass dromakClass) {
  if (!_tooltipController || !_localizationProvider) return;
  const std::string text = _localizationProvider->GetDromakClassLocalized(dromakClass) + "<br><br>" +
                           _localizationProvider->GetDromakClassDescLocalized(dromakClass);
  _tooltipController->ShowLocalized(text, EPlaceHolder::CardClassInfo, "");
}

void DromakPopupTooltipController::Hide() {
  if (_tooltipController) _tooltipController->Hide();
}

void DromakPopupTooltipController::Unbind() {
  if (HintTarget* previous = _classHintTarget.get()) previous->SetClickCallback(nullptr);
  _classHintTarget = {};
}
