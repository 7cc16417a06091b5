/*
 * Shows one reward cell of the pass and reports clicks on it with its level and line. Every state
 * change goes through ChangeState, which keeps the state before it, and the drawing is left to the
 * shared `reward_cell` functions. The current state also decides whether the pulse starts again
 * when the cell is enabled.
 */
#include "features/passes/dromakpass/ui/DromakPassRewardView.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

using DromakPass::ERewardState;

// The numbers are kept for the click reports. Unset parts are skipped; an amount of 25 reads
// "x25", and an empty model clears the icon and reads "x0".
void DromakPassRewardView::Initialize(std::int32_t lineNumber, std::int32_t levelNumber,
                                      const DromakPassRewardModel& model) {
  _lineNumber = lineNumber;
  _levelNumber = levelNumber;
  if (_rewardImage) _rewardImage->SetSprite(model.Icon);
  if (_rewardAmountText) _rewardAmountText->SetText("x" + std::to_string(model.Amount));
}

// The pulse has to restart at every enable because OnDisable stops it, so it comes before the
// early return. The buttons are bound only once: their subscriptions survive a disable and end in
// OnDestroy, and without the flag each enable would add another report per click.
void DromakPassRewardView::OnEnable() {
  if (_rewardState == ERewardState::ReadyToClaim) StartLoopPulse();
  if (_subscribed) return;
  _subscribed = true;
  // The level goes first and the line second, the reverse of the order in Initialize.
  auto report = [this] { _onClaimButtonClicked.OnNext({_levelNumber, _lineNumber}); };
  if (_claimButton) _buttons.Add(_claimButton->OnClickAsObservable().Subscribe(report));
  if (_backgroundButton) _buttons.Add(_backgroundButton->OnClickAsObservable().Subscribe(report));
}

void DromakPassRewardView::OnDisable() {
  reward_cell::StopPulse(Parts());
}

void DromakPassRewardView::OnDestroy() {
  _buttons.Dispose();
  reward_cell::StopPulse(Parts());
  // The pop's end callback holds `this`, so it must not outlive the cell.
  reward_cell::KillPop(Parts());
}

// There is no default case: a value outside the five states leaves the cell as it was.
void DromakPassRewardView::SetRewardState(ERewardState state) {
  switch (state) {
    case ERewardState::Claimed:
      SetClaimed();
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

// Remembers one step only, so setting the same state twice makes both fields equal.
void DromakPassRewardView::ChangeState(ERewardState state) {
  _previousRewardState = _rewardState;
  _rewardState = state;
}

RewardCellParts DromakPassRewardView::Parts() const {
  return {.claimButton = _claimButton.get(),
          .backgroundButton = _backgroundButton.get(),
          .rewardImage = _rewardImage.get(),
          .backgroundImage = _backgroundImage.get(),
          .lock = _lock.get(),
          .claim = _claim.get(),
          .rewardAmountText = _rewardAmountText.get(),
          .readyToClaimFX = _readyToClaimFX.get()};
}

// The groups are filled by position: locked, ready to claim, claimed.
RewardCellColours DromakPassRewardView::Colours() const {
  return {{_lockRewardColor, _lockBackgroundColor, _lockTextColor},
          {_readyToClaimRewardColor, _readyToClaimBackgroundColor, _readyToClaimTextColor},
          {_claimedRewardColor, _claimedBackgroundColor, _claimedTextColor}};
}

void DromakPassRewardView::Show(ERewardState state, RewardCellLook look) {
  ChangeState(state);
  reward_cell::Draw(Parts(), Colours(), look);
}

void DromakPassRewardView::SetClaimed() {
  Show(ERewardState::Claimed, RewardCellLook::Claimed);
}

void DromakPassRewardView::SetLocked() {
  Show(ERewardState::Locked, RewardCellLook::Locked);
}

// Shares the locked look, yet keeps its own state, which SetReadyToClaim checks later.
void DromakPassRewardView::SetNotReached() {
  Show(ERewardState::NotReached, RewardCellLook::Locked);
}

void DromakPassRewardView::SetLockedAndNotReached() {
  Show(ERewardState::LockedAndNotReached, RewardCellLook::Locked);
}

// ChangeState must run first, as it supplies the previous state read below. Going from Locked to
// ReadyToClaim counts as opened; a second call finds ReadyToClaim as the previous state and does
// not.
void DromakPassRewardView::SetReadyToClaim() {
  ChangeState(ERewardState::ReadyToClaim);
  reward_cell::Draw(Parts(), Colours(), RewardCellLook::ReadyToClaim);
  // The pop marks a cell that just opened; a redraw of a waiting cell only restarts its pulse.
  const bool opened =
      _previousRewardState == ERewardState::Locked || _previousRewardState == ERewardState::NotReached;
  reward_cell::PlayReadyToClaim(*this, Parts(), PulseScale, opened, [this] { StartLoopPulse(); });
}

void DromakPassRewardView::StartLoopPulse() {
  reward_cell::StartPulse(*this, Parts(), PulseScale);
}

engine::RectTransform* DromakPassRewardView::Rect() const {
  return gameObject().rectTransform();
}
