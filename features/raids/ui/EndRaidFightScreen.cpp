/*
 * Plays the end of a fight as one coroutine, Show, in which each step is awaited before the next
 * begins: details and fade in, decoration, continue or timeout, then the branch for the result,
 * and the fade out. The views that fade are switched on at zero alpha and off only after their
 * fade has finished. Buttons are shown just for the wait that needs them. Parts that are unset are
 * skipped, and the sequence still runs on to its end.
 */
#include "features/raids/ui/EndRaidFightScreen.h"

#include <utility>

#include "characters/DromakCardDrawerData.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/ResultViewData.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/raids/ui/CanvasGroupFade.h"
#include "features/raids/ui/IRaidFightEndView.h"
#include "features/raids/ui/IRaidItemsGrid.h"
#include "fight/FightData.h"
#include "ui/ColorPresetBundle.h"
#include "ui/ObservedButton.h"
#include "ui/UIScreenStack.h"
#include "ui/items/ItemCommonVisualData.h"

namespace {

void SetGroupAlpha(const engine::Ref<engine::ui::CanvasGroup>& group, float alpha) {
  if (group) group->SetAlpha(alpha);
}

void SetButtonShown(const engine::Ref<ObservedButton>& button, bool shown) {
  if (button) button->SetActive(shown);
}

}  // namespace

engine::Task<> DecorationsView::Show(EFightResult result) {
  // Alpha drops to zero before the object is activated, or the decoration could flash at its
  // former alpha before the fade.
  SetGroupAlpha(canvasGroup, 0);
  if (winDecorations) winDecorations->SetActive(result == EFightResult::Victory);
  if (loseDecorations) loseDecorations->SetActive(result == EFightResult::Defeat);
  gameObject().SetActive(true);
  engine::Task<> fade = FadeGroup(canvasGroup, 1, FadeInSeconds);
  co_await fade;
}

engine::Task<> DecorationsView::Hide() {
  engine::Task<> fade = FadeGroup(canvasGroup, 0, FadeOutSeconds);
  co_await fade;
  gameObject().SetActive(false);
}

engine::Task<> RaidRewardView::Show(std::shared_ptr<const ItemCommonVisualList> items) {
  // The list is held by a shared pointer, so it stays alive across the fade for the second
  // ShowItems call.
  if (rewardsGrid && items) rewardsGrid->ShowItems(items->Items);
  SetGroupAlpha(canvasGroup, 0);
  gameObject().SetActive(true);
  engine::Task<> fade = FadeGroup(canvasGroup, 1, DecorationsView::FadeInSeconds);
  co_await fade;
  // The grid lays its items out again once it is fully shown.
  if (rewardsGrid && items) rewardsGrid->ShowItems(items->Items);
}

engine::Task<> RaidRewardView::Hide() {
  engine::Task<> fade = FadeGroup(canvasGroup, 0, DecorationsView::FadeOutSeconds);
  co_await fade;
  gameObject().SetActive(false);
}

void RaidDetailsView::Show(const RaidDetails& details) {
  if (titleText) titleText->SetText(details.RaidLocationName);
  if (detailsText) detailsText->SetText(details.Progress);
  gameObject().SetActive(true);
}

void RaidDetailsView::Hide() {
  gameObject().SetActive(false);
  if (titleText) titleText->SetText("");
  if (detailsText) detailsText->SetText("");
}

engine::Task<> RaidLoseDetailsView::Show(std::vector<DromakCardDrawerData>) {
  gameObject().SetActive(true);
  engine::Task<> wait = engine::Delay(1.0f).AsTask();
  co_await wait;
  Hide();
}

void RaidLoseDetailsView::Hide() { gameObject().SetActive(false); }

engine::Task<bool> EndRaidFightScreen::Show(EFightResult result, RaidDetails details,
                                        std::shared_ptr<const FightData> loseFight,
                                        std::shared_ptr<const ItemCommonVisualList> rewards) {
  // Buttons and rewards from an earlier run are put away before the screen is activated, so a
  // reused screen does not open with them on it.
  SetGroupAlpha(canvasGroup, 0);
  SetButtonShown(retryButton, false);
  SetButtonShown(exitButton, false);
  SetButtonShown(continueButton, false);
  SetButtonShown(claimButton, false);
  if (rewardView) rewardView->gameObject().SetActive(false);
  gameObject().SetActive(true);
  if (detailsView) detailsView->Show(details);
  engine::Task<> fadeIn = FadeGroup(canvasGroup, 1, FadeInSeconds);
  co_await fadeIn;

  if (decorationsView) {
    engine::Task<> decorations = decorationsView->Show(result);
    co_await decorations;
  }

  SetButtonShown(continueButton, true);
  {
    // The timer and the tap share one token source: a tap after 0.5 seconds ends the wait there,
    // otherwise it ends after AutoNextDelay. Cancelling then releases the wait that lost. Without
    // a button only the timer remains.
    engine::CancellationTokenSource race;
    std::vector<engine::Task<>> waits;
    waits.push_back(engine::Delay(AutoNextDelay, race.Token()).AsTask());
    if (continueButton) waits.push_back(continueButton->WaitForClick(race));
    engine::Task<std::size_t> first = engine::WhenAny(std::move(waits));
    co_await first;
    race.Cancel();
  }
  SetButtonShown(continueButton, false);

  if (decorationsView) {
    engine::Task<> decorations = decorationsView->Hide();
    co_await decorations;
  }

  // Stays false for a victory and for an unknown result; the latter is logged and goes straight to
  // the fade out.
  bool leaving = false;
  if (result == EFightResult::Defeat) {
    engine::Task<bool> lose = HandleLoseState(std::move(loseFight));
    leaving = co_await lose;
  } else if (result == EFightResult::Victory) {
    engine::Task<> win = HandleWinState(std::move(rewards));
    co_await win;
  } else {
    engine::Log::Error("EndRaidFightScreen: Unknown fight result!");
  }

  engine::Task<> hide = Hide();
  co_await hide;
  co_return leaving;
}

void EndRaidFightScreen::OnEnable() {
  if (UIScreenStack* stack = UIScreenStack::Ensure()) stack->OpenedView(gameObject());
}

void EndRaidFightScreen::OnDisable() {
  if (UIScreenStack* stack = UIScreenStack::Find()) stack->ClosedView(gameObject());
}

engine::Task<> EndRaidFightScreen::Hide() {
  engine::Task<> fadeOut = FadeGroup(canvasGroup, 0, FadeOutSeconds);
  co_await fadeOut;
  if (detailsView) detailsView->Hide();
  gameObject().SetActive(false);
}

engine::Task<> EndRaidFightScreen::HandleWinState(std::shared_ptr<const ItemCommonVisualList> rewards) {
  // With no items there is no claim step at all, and the details stay up until the screen hides.
  if (!rewards || !rewards->Items || rewards->Items->empty()) co_return;
  // Deactivated directly rather than through its own Hide, which would also empty the texts; that
  // happens when the screen hides.
  if (detailsView) detailsView->gameObject().SetActive(false);
  if (rewardView) {
    engine::Task<> shown = rewardView->Show(rewards);
    co_await shown;
  }
  // The claim tap is what holds the rewards on screen; without a button they fade out as soon as
  // they have faded in.
  if (claimButton) {
    SetButtonShown(claimButton, true);
    engine::Task<> claimed = claimButton->WaitForClick();
    co_await claimed;
    SetButtonShown(claimButton, false);
  }
  if (rewardView) {
    engine::Task<> hidden = rewardView->Hide();
    co_await hidden;
  }
}

engine::Task<bool> EndRaidFightScreen::HandleLoseState(std::shared_ptr<const FightData> lostFight) {
  ResultViewData viewData;
  // The screen's own presets win over the located service; with neither, viewData keeps its
  // default Style.
  const std::shared_ptr<const ColorPresetBundle> presets =
      colorPresets ? colorPresets : std::shared_ptr<const ColorPresetBundle>(LocatedService<ColorPresetBundle>());
  if (presets)
    if (auto scheme = presets->GetColorScheme(EColorPreset::Aggresive))
      viewData.Style = std::make_shared<const ElementUIStylePreset>(*scheme);
  // Settled once so that hiding is paired with showing; the Ref is tested again before the hide
  // because the wait for a tap lies between.
  const bool withSubview = fightEndSubview && lostFight;
  if (withSubview) {
    engine::Task<> shown = fightEndSubview->ShowFightEnd(viewData, lostFight);
    co_await shown;
  }
  // Retry and exit wait together; the first tapped decides.
  bool leaving = false;
  {
    engine::CancellationTokenSource race;
    std::vector<engine::Task<>> taps;
    if (retryButton) {
      SetButtonShown(retryButton, true);
      taps.push_back(retryButton->WaitForClick(race));
    }
    if (exitButton) {
      SetButtonShown(exitButton, true);
      taps.push_back(exitButton->WaitForClick(race));
    }
    if (!taps.empty()) {
      engine::Task<std::size_t> first = engine::WhenAny(std::move(taps));
      const std::size_t tapped = co_await first;
      race.Cancel();
      // WhenAny gives the position in `taps`, and retry is added first: exit is 1 beside retry and
      // 0 alone. With only retry, the exitButton test keeps index 0 from reading as exit. With
      // neither button there is no wait and the answer is false.
      leaving = exitButton && tapped == (retryButton ? 1u : 0u);
    }
    SetButtonShown(retryButton, false);
    SetButtonShown(exitButton, false);
  }
  if (withSubview && fightEndSubview) {
    engine::Task<> hidden = fightEndSubview->HideFightEnd();
    co_await hidden;
  }
  co_return leaving;
}
