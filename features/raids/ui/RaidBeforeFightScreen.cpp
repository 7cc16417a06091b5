/*
 * Connects the screen's buttons to callbacks held in its members, and switches groups of objects
 * on and off for the default, edit and quick modes. Init binds the buttons through Handler, in a
 * way that depends on the button type, and OnDestroy releases the plain and observed bindings.
 * Show puts up the default set, so a mode has to be chosen after it. The remaining setters write
 * text or button state directly and skip parts that are unset.
 */
#include "features/raids/ui/RaidBeforeFightScreen.h"

#include <fmt/format.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/UIBackKey.h"

namespace raid_before_fight_screen {

bool Tester() { return GameConfigSO::inUse && GameConfigSO::inUse->IAmTester; }

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects)
    if (object) object->SetActive(active);
}

}  // namespace raid_before_fight_screen

using raid_before_fight_screen::SetAll;

// Keeps a pointer to the member, not the callback itself, so the callback is read at press time
// and may be set or changed after Init. The Ref is tested first, and without the screen the press
// does nothing.
std::function<void()> RaidBeforeFightScreen::Handler(Callback RaidBeforeFightScreen::*slot) {
  engine::Ref<RaidBeforeFightScreen> self(this);
  return [self, slot] {
    if (self) Raise((*self).*slot);
  };
}

void RaidBeforeFightScreen::Init() {
  UIScreen::Init();
  // The forced results skip the fight itself: only testers get them, as the deck's info button.
  const bool tester = raid_before_fight_screen::Tester();
  // Both are switched either way, so a forced button left active in the layout is hidden when the
  // tester flag is off.
  for (auto* forced : {&victoryButton, &defeatButton})
    if (*forced) (*forced)->gameObject().SetActive(tester);
  if (tester && victoryButton) victoryButton->OnClickSet(Handler(&RaidBeforeFightScreen::OnVictoryClicked));
  if (tester && defeatButton) defeatButton->OnClickSet(Handler(&RaidBeforeFightScreen::OnDefeatClicked));
  if (startFightButton) startFightButton->OnClickSet(Handler(&RaidBeforeFightScreen::OnFightEnterClicked));
  if (exitButton) exitButton->OnClickSet(Handler(&RaidBeforeFightScreen::OnExitClicked));
  // Continue raises the same callback as start, and quick exit the same as exit, so one handler
  // serves whichever button is shown. Each token is stored with its button for OnDestroy; Init
  // should run once, as a second call would add these listeners again.
  const std::pair<engine::Ref<engine::ui::Button>*, Callback RaidBeforeFightScreen::*> plain[] = {
      {&continueButton, &RaidBeforeFightScreen::OnFightEnterClicked},
      {&quickExitButton, &RaidBeforeFightScreen::OnExitClicked},
      {&editButton, &RaidBeforeFightScreen::OnEditClicked}};
  for (const auto& [button, slot] : plain)
    if (*button) _plainClicks.emplace_back(*button, (*button)->onClick.AddListener(Handler(slot)));
  const std::pair<engine::Ref<ObservedButton>*, Callback RaidBeforeFightScreen::*> observed[] = {
      {&enemyInfoButton, &RaidBeforeFightScreen::OnEnemyInfoClicked},
      {&showPerksButton, &RaidBeforeFightScreen::OnShowPerksClicked},
      {&perksForAdButton, &RaidBeforeFightScreen::OnPerksForAdClicked},
      {&healForAdButton, &RaidBeforeFightScreen::OnHealForAdClicked}};
  for (const auto& [button, slot] : observed)
    if (*button) (*button)->BindClick(Handler(slot), _disposables);
  // Escape, the back button, presses the exit the screen's mode shows.
  UIBackKey& back = UIBackKey::On(gameObject());
  back.button = quickExitButton;
  back.clickButton = exitButton;
}

void RaidBeforeFightScreen::OnDestroy() {
  _disposables.Dispose();
  for (auto& [button, token] : _plainClicks)
    if (button) button->onClick.RemoveListener(token);
  _plainClicks.clear();
  UIScreen::OnDestroy();
}

void RaidBeforeFightScreen::Show(bool show) {
  UIScreen::Show(show);
  // Showing comes before hiding, so an object in both lists ends up hidden. The lists are applied
  // for Show(false) too.
  SetAll(defaultElementsToShow, true);
  SetAll(defaultElementsToHide, false);
}

void RaidBeforeFightScreen::SetEditMode() {
  SetAll(editModeElementsToShow, true);
  SetAll(editModeElementsToHide, false);
}

void RaidBeforeFightScreen::SetQuickMode() {
  SetAll(quickModeElementsToShow, true);
  SetAll(quickModeElementsToHide, false);
}

void RaidBeforeFightScreen::SetStageInfo(std::int32_t currentStage, std::int32_t totalStages) {
  // Stage 2 of 5 reads "2 / 5"; the string is built once and shared by all the stage texts.
  const std::string text = fmt::format("{0} / {1}", currentStage, totalStages);
  for (const auto& stageText : stageTexts)
    if (stageText) stageText->SetText(text);
}

void RaidBeforeFightScreen::SetFightButtonInteractable(bool interactable) {
  // Forced: the start button may refuse state changes on its own.
  if (startFightButton) startFightButton->SetInteractable(interactable, true);
  // Kept in step with the start button, because both raise OnFightEnterClicked.
  if (continueButton) continueButton->SetInteractable(interactable);
}

void RaidBeforeFightScreen::SetPerksButtonInteractable(bool interactable) {
  if (showPerksButton) showPerksButton->SetInteractable(interactable);
}

void RaidBeforeFightScreen::SetAdsPerkButtonVisible(bool visible) {
  if (perksForAdButton) perksForAdButton->SetActive(visible);
}

void RaidBeforeFightScreen::SetAdsHealButtonVisible(bool visible) {
  if (healForAdButton) healForAdButton->SetActive(visible);
}

void RaidBeforeFightScreen::SetAdsPerkButtonCounter(std::int32_t count) {
  if (perksForAdCounterText) perksForAdCounterText->SetText(std::to_string(count));
}
