/*
 * Shows and hides the defeat panel as coroutines that finish once their fades are done.
 */
#include "features/raids/ui/RaidFightEndView.h"

#include "economy/presentation/IFightEndWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/raids/ui/CanvasGroupFade.h"
#include "ui/ColorPresetBundle.h"

// The result data is a reference and is read only before the first co_await. The fight is held by
// value, so it stays alive while the squad's cards come in.
engine::Task<> RaidFightEndView::ShowFightEnd(const ResultViewData& viewData, std::shared_ptr<const FightData> fight) {
  if (titleText && !viewData.LocalizedUpTitle.empty()) titleText->SetText(viewData.LocalizedUpTitle);
  if (viewData.Style) {
    if (titleText) titleText->SetColor(viewData.Style->TryGetColor(EElementUI::Label));
    if (plate) plate->SetColor(viewData.Style->TryGetColor(EElementUI::Layer2));
  }
  // Made transparent before activation, so the panel doesn't flash at full opacity before the
  // fade.
  if (canvasGroup) canvasGroup->SetAlpha(0);
  gameObject().SetActive(true);
  engine::Task<> fade = FadeGroup(canvasGroup, 1, FadeInSeconds);
  // The squad's cards come in with the title.
  if (squadWindow && fight) {
    engine::Task<> squad = squadWindow->ShowFightEnd(*fight);
    co_await squad;
  }
  // Awaited last, so the method ends only when both the cards and the fade are finished.
  co_await fade;
}

engine::Task<> RaidFightEndView::HideFightEnd() {
  const engine::Ref<RaidFightEndView> self(this);
  engine::Task<> fade = FadeGroup(canvasGroup, 0, FadeOutSeconds);
  co_await fade;
  // The screen may have been torn down meanwhile.
  if (!self) co_return;
  // The squad is hidden only after the fade, so it doesn't vanish ahead of the panel.
  if (squadWindow) squadWindow->HideFightEnd();
  gameObject().SetActive(false);
}
