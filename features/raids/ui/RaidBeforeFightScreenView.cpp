/*
 * Connects the before-fight screen's buttons to its callback slots and writes the state it is
 * given into labels, buttons and element lists. Init wires the buttons once, while the slots may
 * be assigned or replaced at any time afterwards, because a press looks at its slot only when it
 * happens. Both modes go through SetLayout, which works on two element lists. Null references are
 * skipped, so a template may lack parts.
 */
#include "features/raids/ui/RaidBeforeFightScreenView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace {

// Presses call whatever the slot holds at the time of the press.
void Route(const engine::Ref<engine::ui::Button>& button, std::function<void()>& slot) {
  if (!button) return;
  // The listener holds a reference to the slot, not a copy, so the screen that owns the slot has
  // to outlive the listener.
  button->onClick.AddListener([&slot] {
    if (slot) slot();
  });
}

}  // namespace

void RaidBeforeFightScreen::Init() {
  UIScreen::Init();
  Route(fightButton, OnFightEnterClicked);
  Route(continueButton, OnContinueClicked);
  Route(editButton, OnEditClicked);
  for (const auto& exit : exitButtons) Route(exit, OnExitClicked);
  Route(enemyInfoButton, OnEnemyInfoClicked);
  Route(perksButton, OnShowPerksClicked);
  Route(perksForAdButton, OnPerksForAdClicked);
  Route(healForAdButton, OnHealForAdClicked);
  Route(victoryButton, OnVictoryClicked);
  Route(defeatButton, OnDefeatClicked);
}

void RaidBeforeFightScreen::SetStageInfo(std::int32_t currentStage, std::int32_t totalStages) {
  // For example, stage 3 of 10 gives "3 / 10".
  const std::string text = std::to_string(currentStage) + " / " + std::to_string(totalStages);
  for (const auto& label : stageLabels)
    if (label) label->SetText(text);
}

void RaidBeforeFightScreen::SetLayout(bool edit) {
  // Hiding comes first, so an element placed in both lists ends up active in either mode.
  for (const auto& element : edit ? quickModeElements : editModeElements)
    if (element) element->SetActive(false);
  for (const auto& element : edit ? editModeElements : quickModeElements)
    if (element) element->SetActive(true);
}

void RaidBeforeFightScreen::SetEditMode() { SetLayout(true); }
void RaidBeforeFightScreen::SetQuickMode() { SetLayout(false); }

void RaidBeforeFightScreen::SetFightButtonInteractable(bool interactable) {
  if (fightButton) fightButton->SetInteractable(interactable);
  if (continueButton) continueButton->SetInteractable(interactable);
}

void RaidBeforeFightScreen::SetAdsHealButtonVisible(bool visible) {
  if (healForAdButton) healForAdButton->gameObject().SetActive(visible);
}

void RaidBeforeFightScreen::SetPerksButtonInteractable(bool interactable) {
  if (perksButton) perksButton->SetInteractable(interactable);
}

void RaidBeforeFightScreen::SetAdsPerkButtonVisible(bool visible) {
  if (perksForAdButton) perksForAdButton->gameObject().SetActive(visible);
}

void RaidBeforeFightScreen::SetAdsPerkButtonCounter(std::int32_t count) {
  if (perksForAdCounter) perksForAdCounter->SetText(std::to_string(count));
}
