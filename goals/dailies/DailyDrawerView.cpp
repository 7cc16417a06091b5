/*
 * Draws one task into a row and turns a click on its button into a claim. Draw keeps the task it
 * is given, OnRewardClicked passes that task to the current daily manager and then draws it again,
 * and Start and OnDestroy add and remove the click listener as a pair.
 */
#include "goals/dailies/DailyDrawerView.h"

#include <algorithm>
#include <utility>

#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "goals/IDailyLocalizationProvider.h"
#include "goals/IDailyManager.h"
#include "goals/dailies/DailyRowTexts.h"

void DailyDrawerView::Start() {
  if (!_rewardButton || _subscribed) return;
  _clickSubscription = _rewardButton->onClick.AddListener([this] { OnRewardClicked(); });
  _subscribed = true;
}

void DailyDrawerView::OnDestroy() {
  if (_rewardButton && _subscribed) _rewardButton->onClick.RemoveListener(_clickSubscription);
  _subscribed = false;
}

void DailyDrawerView::Draw(DailyRef daily) {
  _daily = std::move(daily);
  if (!_daily) return;
  const Daily& task = *_daily;
  const float progress = task.Progress();
  const bool done = progress >= 1;
  const bool claimed = task.state == EDailyState::Claimed;
  if (completeGroup) completeGroup->SetActive(done);
  if (descText) descText->SetText(DailyRowTexts::Description(task));
  if (iconImage)
    if (const auto art = VezaDB::inst()) iconImage->SetSprite(art->GetDailyIcon(task.info));
  // A progress of 1.2 fills the bar to 1.0 and still counts as done.
  if (progressImage) progressImage->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
  // Full progress alone shows the complete group; the icon waits for the claim as well.
  if (completeIcon) completeIcon->SetActive(done && claimed);
  if (const auto texts = LocatedService<IDailyLocalizationProvider>()) {
    if (rewardLabel) rewardLabel->SetText(texts->GetDailyStateLocalization(task.state));
    if (completeLabel && claimed) completeLabel->SetText(texts->GetDailyStateLocalization(task.state));
  }
  if (rewardsText) {
    engine::Task<> writing = DailyRowTexts::WriteRewards(rewardsText, task);
    writing.Forget();
  }
  if (_rewardButton) _rewardButton->SetInteractable(done && !claimed);
  if (claimed) {
    if (_rewardButton) _rewardButton->gameObject().SetActive(false);
    if (_rewardPanel) _rewardPanel->SetActive(false);
  }
}

void DailyDrawerView::OnRewardClicked() {
  IDailyManager* manager = IDailyManager::Current();
  if (!manager || !_daily) return;
  // The claim raises the manager's update event, whose listeners may give this row another task or
  // destroy it: the local copy keeps the claimed task, and self tells whether the row still
  // exists.
  const DailyRef daily = _daily;
  const engine::Ref<DailyDrawerView> self(this);
  manager->ClaimRewards(daily);
  if (self) Draw(daily);
}
