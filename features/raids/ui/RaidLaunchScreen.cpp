/*
 * Runs the raid launch screen in three states: not started, in progress and completed. Each state
 * method sets the same containers, header intensity and start button, so the states can follow one
 * another in any order without leftovers. Init turns clicks into calls of the callback slots,
 * which are read at click time, and OnDestroy empties the slots again. Rewards, raid name and
 * refresh time are set independently of the state.
 */
#include "features/raids/ui/RaidLaunchScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/numeric/Value.h"
#include "core/MFormat.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "features/raids/ui/DifficultyButtonView.h"
#include "features/raids/ui/DifficultyButtonsController.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemAmountView.h"
#include "ui/items/ItemCommonVisualData.h"

namespace raid_launch_screen {

// Lets the state methods switch containers that the template may lack.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace raid_launch_screen

using raid_launch_screen::SetActive;

void RaidLaunchScreen::Init() {
  UIScreen::Init();
  // Each handler captures this reference and checks it before use, so a click that comes after the
  // screen is gone does nothing.
  engine::Ref<RaidLaunchScreen> self(this);
  if (closeButton) closeButton->OnClickSet([self] {
      if (self && self->OnCloseClicked) self->OnCloseClicked();
    });
  if (infoButton) infoButton->Clicked.Subscribe([self] {
      if (self && self->OnInfoButtonClicked) self->OnInfoButtonClicked();
    });
  if (startButton) startButton->OnClickSet([self] {
      if (!self || !self->OnStartRaidClicked) return;
      // Without a difficulty picker the raid starts with index 0.
      self->OnStartRaidClicked(self->difficultyButtons ? self->difficultyButtons->SelectedIndex() : 0);
    });
  // The subscription's number is kept so that OnDestroy can remove it; 0 stands for no
  // subscription.
  if (difficultyButtons) _pickerClick = difficultyButtons->OnClicked.Subscribe([self](std::int32_t difficulty) {
      if (self && self->OnDifficultyClicked) self->OnDifficultyClicked(difficulty);
    });
}

void RaidLaunchScreen::OnDestroy() {
  if (difficultyButtons && _pickerClick != 0) difficultyButtons->OnClicked.Unsubscribe(_pickerClick);
  _pickerClick = 0;
  // Emptying the slots releases whatever the callbacks captured, and a late click then finds
  // nothing to call.
  OnCloseClicked = nullptr;
  OnInfoButtonClicked = nullptr;
  OnStartRaidClicked = nullptr;
  OnDifficultyClicked = nullptr;
  UIScreen::OnDestroy();
}

void RaidLaunchScreen::ShowNotStartedState(std::pair<std::int32_t, std::int32_t> difficulties,
                                           std::int32_t unlockedDifficulty) {
  SetHeaderIntensity(0);
  SetActive(refreshTimerContainer, true);
  if (difficultyButtons) difficultyButtons->gameObject().SetActive(true);
  SetActive(progressContainer, true);
  SetActive(completedContainer, false);
  // The start button begins disabled. A difficulty click only raises OnDifficultyClicked, so
  // enabling the button is left to the caller, through SetStartButtonInteractable.
  SetStartButtonInteractable(false);
  if (startButtonLocalize) startButtonLocalize->SetTerm(buttonTextStartKey);
  if (progressLocalize) progressLocalize->SetTerm(complexityKey);
  if (!difficultyButtons) return;
  // The reset comes first, so a selection from an earlier showing isn't carried over into the
  // newly prepared buttons.
  difficultyButtons->ResetSelectedButton();
  difficultyButtons->PrepareButtons(difficulties);
  difficultyButtons->UnlockButtons(unlockedDifficulty);
}

void RaidLaunchScreen::ShowInProgressState(std::int32_t difficulty, std::int32_t currentStage,
                                           std::int32_t totalStages) {
  SetHeaderIntensity(0);
  SetActive(refreshTimerContainer, true);
  if (difficultyButtons) difficultyButtons->gameObject().SetActive(false);
  SetActive(progressContainer, true);
  SetActive(completedContainer, false);
  SetStartButtonInteractable(true);
  if (startButtonLocalize) startButtonLocalize->SetTerm(buttonTextContinueKey);
  // This return leaves the method, so steps that don't concern the progress text belong above it.
  if (!progressText) return;
  auto* locator = ServiceLocator::Instance();
  const auto texts = locator ? locator->Get<ILocalization>() : nullptr;
  // The order is difficulty, current stage, total stages, and the localized pattern has to match
  // it.
  const std::array<engine::Value, 3> args{engine::Value(difficulty), engine::Value(currentStage),
                                          engine::Value(totalStages)};
  // Without a localization service the bare key is shown.
  progressText->SetText(texts ? texts->GetFormat(progressKey, args) : progressKey);
}

void RaidLaunchScreen::ShowCompletedState() {
  SetHeaderIntensity(1);
  SetActive(refreshTimerContainer, true);
  if (difficultyButtons) difficultyButtons->gameObject().SetActive(false);
  SetActive(progressContainer, false);
  SetActive(completedContainer, true);
  // A completed raid can't be started, yet the caption goes back to the start text so that the
  // continue text of the previous state doesn't remain.
  SetStartButtonInteractable(false);
  if (startButtonLocalize) startButtonLocalize->SetTerm(buttonTextStartKey);
}

void RaidLaunchScreen::SetStartButtonInteractable(bool interactable) {
  if (startButton) startButton->SetInteractable(interactable, true);
}

// The value stays in the material until it is written again, which is why each state sets it: 1
// when completed, 0 in the other two.
void RaidLaunchScreen::SetHeaderIntensity(float value) {
  if (headerMaterial) headerMaterial->SetFloat(kIntensityProperty, value);
}

void RaidLaunchScreen::SetRewards(const ItemCommonVisualList& rewards) {
  // A missing list returns before the clean-up and leaves the old rewards in place, while an empty
  // list removes them.
  if (!rewardsGrid || !rewardItemPrefab || !rewards.Items) return;
  for (const auto& item : _rewardItems)
    if (item) engine::Object::Destroy(item.get());
  _rewardItems.clear();
  for (const auto& reward : *rewards.Items) {
    // Null entries are skipped, so three rewards with one null give two views.
    if (!reward) continue;
    auto& view = engine::Instantiate(*rewardItemPrefab, rewardsGrid.get());
    view.gameObject().SetActive(true);
    view.Show(reward);
    // The game object is kept rather than the view, so the next call destroys the whole item.
    _rewardItems.emplace_back(view.gameObject());
  }
}

void RaidLaunchScreen::SetRaidNameLocalization(const std::string& key) {
  // The key is written as plain text first, so it remains visible when there is no localizer to
  // replace it.
  if (raidNameText) raidNameText->SetText(key);
  if (raidNameLocalize) raidNameLocalize->SetTerm(key);
}

void RaidLaunchScreen::SetTimeUntilRefresh(engine::TimeSpan timeLeft) {
  if (!refreshTimeText) return;
  // Rounded down to whole seconds and never below zero: 59.9 gives 59, and a time already past
  // gives 0.
  const double seconds = std::max(0.0, std::floor(timeLeft.TotalSeconds()));
  refreshTimeText->SetText(MFormat::Time(static_cast<int>(seconds)));
}

// The result points into the button itself, so it is valid only while that button exists. It is
// null without a picker or when no button has that number.
const TutorialFocusTarget* RaidLaunchScreen::GetDifficultyButtonPlaceHolder(std::int32_t difficulty) const {
  auto* button = difficultyButtons ? difficultyButtons->GetButtonByNumber(difficulty) : nullptr;
  return button ? &button->tooltipPlaceHolder : nullptr;
}

const TutorialFocusTarget* RaidLaunchScreen::GetSelectedDifficultyButtonPlaceHolder() const {
  // The selected index serves directly as the button number, so the two have to count the same
  // way.
  return difficultyButtons ? GetDifficultyButtonPlaceHolder(difficultyButtons->SelectedIndex()) : nullptr;
}

void RaidLaunchScreen::ScrollToButton(std::int32_t difficulty) {
  if (difficultyButtons) difficultyButtons->ScrollToButton(difficulty);
}

// Doesn't raise OnDifficultyClicked itself; that follows only when the picker raises OnClicked,
// which Init subscribed to.
void RaidLaunchScreen::ClickButton(std::int32_t difficulty) {
  if (difficultyButtons) difficultyButtons->ClickButton(difficulty);
}
