#include "features/passes/dromakpass/ui/DromakPassRewardView.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/anim/FXAnimator.h"

using DromakPass::ERewardState;

void DromakPassRewardView::Initialize(std::int32_t lineNumber, std::int32_t levelNumber,
                                         const DromakPassRewardModel& model) {
  _lineNumber = lineNumber;
  _levelNumber = levelNumber;
  if (_rewardImage) _rewardImage->SetSprite(model.Icon);
  if (_rewardAmountText) _rewardAmountText->SetText("x" + std::to_string(model.Amount));
}

void DromakPassRewardView::OnEnable() {
  if (_rewardState == ERewardState::ReadyToClaim) StartLoopPulse();
  if (_subscribed) return;
  _subscribed = true;
  auto report = [this] { _onClaimButtonClicked.OnNext({_levelNumber, _lineNumber}); };
  if (_claimButton) _buttons.Add(_claimButton->OnClickAsObservable().Subscribe(report));
  if (_backgroundButton) _buttons.Add(_backgroundButton->OnClickAsObservable().Subscribe(report));
}

void DromakPassRewardView::OnDisable() { StopLoopPulse(); }

void DromakPassRewardView::OnDestroy() {
  _buttons.Dispose();
  StopLoopPulse();
  if (_backgroundImage) engine::tween::Kill(static_cast<const void*>(_backgroundImage.get()));
}

void DromakPassRewardView::SetRewardState(ERewardState state) {
  switch (state) {
    case ERewardState::Claimed: SetClaimed(); return;
    case ERewardState::Locked: SetLocked(); return;
    case ERewardState::NotReached: SetNotReached(); return;
    case ERewardState::LockedAndNotReached: SetLockedAndNotReached(); return;
    case ERewardState::ReadyToClaim: SetReadyToClaim(); return;
  }
}

void DromakPassRewardView::ChangeState(ERewardState state) {
  _previousRewardState = _rewardState;
  _rewardState = state;
}

void DromakPassRewardView::DrawLook(engine::Color reward, engine::Color background, engine::Color text, bool lock,
                                       bool claimed) {
  if (_lock) _lock->SetActive(lock);
  if (_claim) _claim->SetActive(claimed);
  if (_rewardImage) _rewardImage->SetColor(reward);
  if (_backgroundImage) _backgroundImage->SetColor(background);
  if (_rewardAmountText) _rewardAmountText->SetColor(text);
}

void DromakPassRewardView::ClaimButtonSetActive(bool active) {
  if (_claimButton) _claimButton->gameObject().SetActive(active);
  if (_backgroundButton) _backgroundButton->SetEnabled(active);
}

void DromakPassRewardView::SetClaimed() {
  ChangeState(ERewardState::Claimed);
  DrawLook(_claimedRewardColor, _claimedBackgroundColor, _claimedTextColor, false, true);
  ClaimButtonSetActive(false);
  StopLoopPulse();
}

void DromakPassRewardView::SetLocked() {
  ChangeState(ERewardState::Locked);
  DrawLook(_lockRewardColor, _lockBackgroundColor, _lockTextColor, true, false);
  ClaimButtonSetActive(false);
  StopLoopPulse();
}

void DromakPassRewardView::SetNotReached() {
  ChangeState(ERewardState::NotReached);
  DrawLook(_lockRewardColor, _lockBackgroundColor, _lockTextColor, true, false);
  ClaimButtonSetActive(false);
  StopLoopPulse();
}

void DromakPassRewardView::SetLockedAndNotReached() {
  ChangeState(ERewardState::LockedAndNotReached);
  DrawLook(_lockRewardColor, _lockBackgroundColor, _lockTextColor, true, false);
  ClaimButtonSetActive(false);
  StopLoopPulse();
}

void DromakPassRewardView::SetReadyToClaim() {
  ChangeState(ERewardState::ReadyToClaim);
  DrawLook(_readyToClaimRewardColor, _readyToClaimBackgroundColor, _readyToClaimTextColor, false, false);
  ClaimButtonSetActive(true);
  engine::Transform* parts[] = {_backgroundImage ? &_backgroundImage->transform() : nullptr,
                                _rewardImage ? &_rewardImage->transform() : nullptr,
                                _claimButton ? &_claimButton->transform() : nullptr};
  if (_backgroundImage) engine::tween::Kill(static_cast<const void*>(_backgroundImage.get()));
  for (engine::Transform* part : parts) {
    if (!part) continue;
    engine::tween::Kill(*part);
    part->SetLocalScale({1, 1, 1});
  }
  // The pop marks a cell that just opened; a redraw of a waiting cell only restarts its pulse.
  const bool opened = _previousRewardState == ERewardState::Locked || _previousRewardState == ERewardState::NotReached;
  if (!gameObject().activeInHierarchy()) return;  // the pulse starts when the cell is shown
  if (!opened || !_backgroundImage) {
    StartLoopPulse();
    return;
  }
  engine::ui::Image& background = *_backgroundImage;
  engine::Transform& rect = background.transform();
  auto pop = engine::tween::MakeSequence();
  pop->SetTarget(static_cast<const void*>(&background));
  auto grow = engine::tween::DOScale(rect, PulseScale, 0.35f);
  grow->SetEase(engine::tween::Ease::OutQuad);
  auto dim = engine::tween::DOFade(background, 0.6f, 0.35f);
  auto shrink = engine::tween::DOScale(rect, 1.0f, 0.45f);
  shrink->SetEase(engine::tween::Ease::OutBack);
  auto light = engine::tween::DOFade(background, 1.0f, 0.45f);
  pop->Append(grow).Join(dim).Append(shrink).Join(light);
  pop->OnComplete([this] { StartLoopPulse(); });
}

void DromakPassRewardView::StartLoopPulse() {
  if (!gameObject().activeInHierarchy()) return;
  for (engine::Transform* part : {_rewardImage ? &_rewardImage->transform() : nullptr,
                                  _claimButton ? &_claimButton->transform() : nullptr}) {
    if (!part) continue;
    auto pulse = engine::tween::DOScale(*part, PulseScale, 0.5f);
    pulse->SetEase(engine::tween::Ease::InOutSine).SetLoops(-1, engine::tween::LoopType::Yoyo);
  }
  if (_readyToClaimFX) _readyToClaimFX->PlayLoop();
}

void DromakPassRewardView::StopLoopPulse() {
  if (_readyToClaimFX) _readyToClaimFX->StopLoop();
  for (engine::Transform* part : {_rewardImage ? &_rewardImage->transform() : nullptr,
                                  _claimButton ? &_claimButton->transform() : nullptr}) {
    if (!part) continue;
    engine::tween::Kill(*part);
    part->SetLocalScale({1, 1, 1});
  }
}

engine::RectTransform* DromakPassRewardView::Rect() const { return gameObject().rectTransform(); }
