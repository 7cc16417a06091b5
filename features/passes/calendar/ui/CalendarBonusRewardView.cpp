/*
 * Draws one day's cell from a reward state and reports clicks on it. Each setter records the new
 * state together with the one before it, then hands the cell's parts and colours to the
 * reward_cell functions, which draw and animate. The pulse belongs to the ReadyToClaim state on an
 * enabled object, so OnDisable stops it and OnEnable starts it again. Both buttons feed one
 * subject.
 */
#include "features/passes/calendar/ui/CalendarBonusRewardView.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

using calendar::ERewardState;

void CalendarBonusRewardView::Initialize(std::int32_t lineNumber, std::int32_t levelNumber,
                                         const CalendarBonusRewardModel& model) {
  _lineNumber = lineNumber;
  _levelNumber = levelNumber;
  if (_rewardImage) _rewardImage->SetSprite(model.Icon);
  if (_rewardAmountText) _rewardAmountText->SetText("x" + std::to_string(model.Amount));
}

void CalendarBonusRewardView::OnEnable() {
  if (_rewardState == ERewardState::ReadyToClaim) StartLoopPulse();
  // The subscriptions outlive a disable, so a second enable must not add them again, or one click
  // would be reported twice.
  if (_subscribed) return;
  _subscribed = true;
  auto report = [this] { _onClaimButtonClicked.OnNext({_levelNumber, _lineNumber}); };
  if (_claimButton) _buttons.Add(_claimButton->OnClickAsObservable().Subscribe(report));
  if (_BackgroundButton) _buttons.Add(_BackgroundButton->OnClickAsObservable().Subscribe(report));
}

void CalendarBonusRewardView::OnDisable() {
  reward_cell::StopPulse(Parts());
}

void CalendarBonusRewardView::OnDestroy() {
  _buttons.Dispose();
  reward_cell::StopPulse(Parts());
  reward_cell::KillPop(Parts());
}

void CalendarBonusRewardView::SetRewardState(ERewardState state) {
  switch (state) {
    case ERewardState::Claimed:
      SetClaim();
      return;
    case ERewardState::Locked:
      SetLocked();
      return;
    case ERewardState::NotReached:
      SetNotReached();
      return;
    case ERewardState::LockedAndNotReached:
      SetLockedAndNotReached();
      return;
    case ERewardState::ReadyToClaim:
      SetReadyToClaim();
      return;
  }
}

void CalendarBonusRewardView::ChangeState(ERewardState state) {
  _previousRewardState = _rewardState;
  _rewardState = state;
}

RewardCellParts CalendarBonusRewardView::Parts() const {
  return {.claimButton = _claimButton.get(),
          .backgroundButton = _BackgroundButton.get(),
          .rewardImage = _rewardImage.get(),
          .backgroundImage = _backgroundImage.get(),
          .lock = _lock.get(),
          .claim = _claim.get(),
          .rewardAmountText = _rewardAmountText.get(),
          .readyToClaimFX = _readyToClaimFX.get()};
}

RewardCellColours CalendarBonusRewardView::Colours() const {
  // Filled by position: locked, ready, claimed, and in each the icon, background and text colour.
  // All nine have one type, so a swapped pair would still compile.
  return {{_lockRewardColor, _lockBackgroundColor, _lockTextColor},
          {_ReadyToClaimRewardColor, _ReadyToClaimBackgroundColor, _ReadyToClaimTextColor},
          {_claimedRewardColor, _claimedBackgroundColor, _claimedTextColor}};
}

void CalendarBonusRewardView::Show(ERewardState state, RewardCellLook look) {
  ChangeState(state);
  reward_cell::Draw(Parts(), Colours(), look);
}

void CalendarBonusRewardView::SetClaim() {
  Show(ERewardState::Claimed, RewardCellLook::Claimed);
}

void CalendarBonusRewardView::SetLocked() {
  Show(ERewardState::Locked, RewardCellLook::Locked);
}

void CalendarBonusRewardView::SetNotReached() {
  // Shares the Locked look; the stored state differs, and SetReadyToClaim later reads it to choose
  // the pop.
  Show(ERewardState::NotReached, RewardCellLook::Locked);
}

void CalendarBonusRewardView::SetLockedAndNotReached() {
  Show(ERewardState::LockedAndNotReached, RewardCellLook::Locked);
}

void CalendarBonusRewardView::SetReadyToClaim() {
  // Must come before `opened` is worked out, as it moves the old state into _previousRewardState.
  // A cell still in its initial LockedAndNotReached gets no pop.
  ChangeState(ERewardState::ReadyToClaim);
  reward_cell::Draw(Parts(), Colours(), RewardCellLook::ReadyToClaim);
  // The pop marks a cell that just opened; a redraw of a waiting cell only restarts its pulse.
  const bool opened =
      _previousRewardState == ERewardState::Locked || _previousRewardState == ERewardState::NotReached;
  reward_cell::PlayReadyToClaim(*this, Parts(), PulseScale, opened, [this] { StartLoopPulse(); });
}

void CalendarBonusRewardView::StartLoopPulse() {
  reward_cell::StartPulse(*this, Parts(), PulseScale);
}
