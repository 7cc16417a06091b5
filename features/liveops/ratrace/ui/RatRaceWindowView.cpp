/*
 * Draws the race window from the data given to Show and plays the runners' progress. Show
 * activates the object, fills in goals, rewards and buttons, then asks a planner for the rows'
 * starting bars and animations. A row that arrives at a full bar calls back into the window, which
 * triggers the finish animation. The countdown is fed separately through SetTimerSource and
 * follows the object's active state.
 */
#include "features/liveops/ratrace/ui/RatRaceWindowView.h"

#include <array>
#include <utility>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "economy/presentation/IItemTilesView.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/liveops/ratrace/ui/RatRaceRunnerProgressView.h"
#include "features/liveops/ratrace/ui/RatRaceRunnersPlan.h"
#include "ui/UIBackKey.h"

void RatRaceWindowView::Awake() {
  // The click handlers test this reference before use, so a click that outlives the window does
  // nothing.
  engine::Ref<RatRaceWindowView> self(this);
  if (closeButton) closeButton->onClick.AddListener([self] {
    if (self) self->_onClose.Raise();
  });
  if (claimMilestoneButton) claimMilestoneButton->onClick.AddListener([self] {
    if (self) self->_onClaim.Raise();
  });
  if (showInfoButton) showInfoButton->onClick.AddListener([self] {
    if (self) self->_onInfo.Raise();
  });
  _timer.SetText(timerText);
  // The open window stands in the screen stack: the back key taps its close button, and does nothing while
  // the button is hidden (before the window's tutorial ends).
  if (closeButton) UIBackKey::On(gameObject()).button = closeButton;
}

void RatRaceWindowView::OnEnable() { _timer.Restart(); }

void RatRaceWindowView::OnDisable() {
  _timer.Stop();
  // Looked up with a null check, so a window that has no back key component can still be disabled.
  if (auto* back = gameObject().GetComponent<UIBackKey>()) back->Closed();
}

void RatRaceWindowView::OnDestroy() {
  _timer.Stop();
  // Dropping the source also releases whatever its callback captured.
  _timer.SetSource(nullptr);
  _onClaim.Clear();
  _onClose.Clear();
  _onInfo.Clear();
}

// Compares the clock with a deadline instead of asking the rows. The deadline starts at -1, so the
// answer is false until a draw has something to animate.
bool RatRaceWindowView::IsAnimating() const { return engine::Time::timeAsDouble() < _animatingUntil; }

bool RatRaceWindowView::IsVisible() const { return gameObject().activeInHierarchy(); }

void RatRaceWindowView::Show(const MainWindowData& data, const RunnersData& runners) {
  // Activation comes first, so the rows are not told to animate while the window itself is still
  // switched off.
  gameObject().SetActive(true);
  ApplyWindowData(data);
  ApplyRunners(runners);
  // Paired with Closed in OnDisable, which Hide reaches by deactivating the object.
  UIBackKey::On(gameObject()).Opened();
}

void RatRaceWindowView::Hide() { gameObject().SetActive(false); }

void RatRaceWindowView::SetTimerSource(std::function<engine::TimeSpan()> timerSource) {
  const bool present = static_cast<bool>(timerSource);
  _timer.SetSource(std::move(timerSource));
  if (timerContainer) timerContainer->SetActive(present);
  if (gameObject().activeInHierarchy())
    _timer.Restart();
  else
    _timer.Stop();
}

void RatRaceWindowView::ApplyWindowData(const MainWindowData& data) {
  // A goal of 0 gives an empty bar instead of a division by zero. The casts keep the fraction: 30
  // of 120 gives 0.25. Setting the value without notification keeps the slider's change listeners
  // quiet.
  if (personalProgressSlider)
    personalProgressSlider->SetValueWithoutNotify(
        data.PersonalGoal > 0 ? static_cast<float>(data.PersonalProgress) / static_cast<float>(data.PersonalGoal) : 0);
  if (personalProgressText)
    personalProgressText->SetText(std::to_string(data.PersonalProgress) + "/" + std::to_string(data.PersonalGoal));
  if (stageGoalText) {
    // Without a localization service the label keeps its previous text.
    if (const std::shared_ptr<ILocalization> localization = LocatedService<ILocalization>()) {
      const std::array<engine::Value, 1> args{engine::Value(data.StageGoal)};
      stageGoalText->SetText(localization->GetFormat(stageGoalKey, args));
    }
  }
  SetCloseButtonVisible(data.CloseButtonVisible);
  SetInfoButtonEnabled(data.InfoButtonEnabled);
  SetPersonalRewardVisible(data.PersonalRewardVisible);
  if (data.PersonalRewardVisible)
    SetPersonalReward(data.PersonalRewardVisuals);
  else if (personalRewardView)
    personalRewardView->HideItem();
  SetClaimButtonVisible(data.ClaimButtonVisible);
  // Places count from 1 and the list from 0, so place 1 reads element 0. Rewards beyond the
  // available tiles are ignored by SetPlaceReward.
  for (std::int32_t place = 1; place <= static_cast<std::int32_t>(data.PlaceRewards.size()); ++place)
    SetPlaceReward(place, data.PlaceRewards[static_cast<std::size_t>(place - 1)]);
}

void RatRaceWindowView::ApplyRunners(const RunnersData& runners) {
  const RatRaceRunnersPlan plan = PlanRatRaceRunners(runners, botRunners.size(), static_cast<bool>(playerRunner),
                                                     runnerAnimationDelayStep, runnerAniationDuration);
  if (playerRunner) {
    playerRunner->SetProgress(plan.playerBar);
    playerRunner->SetData(std::nullopt, runners.Player.Avatar, runners.Player.TargetPoints, runners.StageGoal,
                          runners.Player.Place);
  }
  // The index is used on the plan, the rows and the bots alike, so the plan must not hold more
  // bars than there are rows or bots.
  for (std::size_t i = 0; i < plan.botBars.size(); ++i) {
    RatRaceRunnerProgressView* row = botRunners[i].get();
    if (!row) continue;
    const RatRaceRunnerRowData& data = runners.Bots[i];
    row->SetProgress(plan.botBars[i]);
    row->SetData(data.Name, data.Avatar, data.TargetPoints, runners.StageGoal, data.Place);
    if (plan.botLinesOn[i]) row->PlayColorLineOn(true);
  }
  engine::Ref<RatRaceWindowView> self(this);
  for (const RatRaceRunnerStart& start : plan.starts) {
    // A negative row means the player's runner; 0 and above index the bot rows.
    RatRaceRunnerProgressView* row =
        start.row < 0 ? playerRunner.get() : botRunners[static_cast<std::size_t>(start.row)].get();
    if (!row) continue;
    std::function<void()> finish;
    // Only a run that ends at a full bar gets a callback. A target of 0.6 passes an empty
    // function, so the finish animation is not triggered.
    if (start.target >= 1) finish = [self] {
      if (self) self->FireFinish();
    };
    row->AnimateProgress(start.target, start.delay, start.duration, std::move(finish));
  }
  // With a total of 5.5 at time 12 the window counts as animating until 17.5. A draw with nothing
  // to play leaves an earlier deadline in place.
  if (plan.total > 0) _animatingUntil = engine::Time::timeAsDouble() + plan.total;
}

void RatRaceWindowView::FireFinish() {
  ++_finishCount;
  if (windowAnimator) windowAnimator->SetTrigger(FinishTrigger);
}

void RatRaceWindowView::SetPlaceReward(std::int32_t place, const ItemCommonVisualDataListRef& visuals) {
  // The lower bound is tested first, so the cast to an unsigned type never sees a negative place.
  if (place < 1 || static_cast<std::size_t>(place) > placeRewardViews.size()) return;
  IItemTileView* tile = placeRewardViews[static_cast<std::size_t>(place - 1)];
  // An absent or empty list leaves the tile as it was, whereas the personal reward's tile is
  // hidden in that case.
  if (!tile || !visuals || visuals->empty()) return;
  tile->ShowItem(visuals->front());
}

void RatRaceWindowView::SetPersonalReward(const ItemCommonVisualDataListRef& visuals) {
  if (!personalRewardView) return;
  if (!visuals || visuals->empty())
    personalRewardView->HideItem();
  else
    personalRewardView->ShowItem(visuals->front());
}

void RatRaceWindowView::SetPersonalRewardVisible(bool visible) {
  if (personalRewardContainer) personalRewardContainer->SetActive(visible);
}

void RatRaceWindowView::SetClaimButtonVisible(bool visible) {
  if (claimMilestoneButton) claimMilestoneButton->gameObject().SetActive(visible);
  if (personalProgressFxRays) personalProgressFxRays->SetActive(visible);
}

void RatRaceWindowView::SetCloseButtonVisible(bool visible) {
  if (closeButton) closeButton->gameObject().SetActive(visible);
}

void RatRaceWindowView::SetInfoButtonEnabled(bool enabled) {
  // The button stays visible and only stops reacting, unlike the close and claim buttons, which
  // are hidden.
  if (showInfoButton) showInfoButton->SetInteractable(enabled);
}
