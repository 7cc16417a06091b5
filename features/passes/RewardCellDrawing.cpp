/*
 * Draws a reward cell's look and runs the animation of one that is ready to claim. Draw sets
 * marks, tints and buttons, and stops the pulse for other looks. PlayReadyToClaim clears earlier
 * tweens, then either pops the background first or goes straight to the startPulse callback it was
 * given. The pop is tracked by the background image and the pulse by the transforms it scales, so
 * each is ended in its own way.
 */
#include "features/passes/RewardCellDrawing.h"

#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/anim/FXAnimator.h"

namespace reward_cell {

void Draw(const RewardCellParts& parts, const RewardCellColours& colours, RewardCellLook look) {
  const bool ready = look == RewardCellLook::ReadyToClaim;
  const bool claimed = look == RewardCellLook::Claimed;
  if (parts.lock) parts.lock->SetActive(look == RewardCellLook::Locked);
  if (parts.claim) parts.claim->SetActive(claimed);
  // Locked is the fallback: its tints apply when the look is neither ready nor claimed.
  const RewardCellTints& tints = ready ? colours.readyToClaim : claimed ? colours.claimed : colours.lock;
  if (parts.rewardImage) parts.rewardImage->SetColor(tints.reward);
  if (parts.backgroundImage) parts.backgroundImage->SetColor(tints.background);
  if (parts.rewardAmountText) parts.rewardAmountText->SetColor(tints.text);
  if (parts.claimButton) parts.claimButton->gameObject().SetActive(ready);
  if (parts.backgroundButton) parts.backgroundButton->SetEnabled(ready);
  if (!ready) StopPulse(parts);
}

// startPulse must hold a callable, as it is called without a check.
void PlayReadyToClaim(engine::Component& cell, const RewardCellParts& parts, float pulseScale, bool opened,
                      std::function<void()> startPulse) {
  engine::Transform* animated[] = {parts.backgroundImage ? &parts.backgroundImage->transform() : nullptr,
                                   parts.rewardImage ? &parts.rewardImage->transform() : nullptr,
                                   parts.claimButton ? &parts.claimButton->transform() : nullptr};
  // Old tweens end before the scales are reset; a tween still running would overwrite the scale of
  // 1 on its next step.
  KillPop(parts);
  for (engine::Transform* part : animated) {
    if (!part) continue;
    engine::tween::Kill(*part);
    part->SetLocalScale({1, 1, 1});
  }
  if (!cell.gameObject().activeInHierarchy()) return;
  // The pop needs a background to scale and fade, so a cell without one starts its pulse directly
  // even when it has just opened.
  if (!opened || !parts.backgroundImage) {
    startPulse();
    return;
  }
  engine::ui::Image& background = *parts.backgroundImage;
  engine::Transform& rect = background.transform();
  auto pop = engine::tween::MakeSequence();
  // KillPop finds the sequence by this same image address, so the two must stay alike.
  pop->SetTarget(static_cast<const void*>(&background));
  auto grow = engine::tween::DOScale(rect, pulseScale, 0.35f);
  grow->SetEase(engine::tween::Ease::OutQuad);
  auto dim = engine::tween::DOFade(background, 0.6f, 0.35f);
  auto shrink = engine::tween::DOScale(rect, 1.0f, 0.45f);
  shrink->SetEase(engine::tween::Ease::OutBack);
  auto light = engine::tween::DOFade(background, 1.0f, 0.45f);
  // Each Join runs beside the Append before it: 0.35 s of growing and dimming, then 0.45 s of
  // shrinking and lighting, so the pulse starts after 0.8 s.
  pop->Append(grow).Join(dim).Append(shrink).Join(light);
  pop->OnComplete(std::move(startPulse));
}

void StartPulse(engine::Component& cell, const RewardCellParts& parts, float pulseScale) {
  if (!cell.gameObject().activeInHierarchy()) return;
  for (engine::Transform* part : {parts.rewardImage ? &parts.rewardImage->transform() : nullptr,
                                  parts.claimButton ? &parts.claimButton->transform() : nullptr}) {
    if (!part) continue;
    auto pulse = engine::tween::DOScale(*part, pulseScale, 0.5f);
    // Endless there-and-back loops, half a second each way; they run until killed, which StopPulse
    // does through the same transforms.
    pulse->SetEase(engine::tween::Ease::InOutSine).SetLoops(-1, engine::tween::LoopType::Yoyo);
  }
  if (parts.readyToClaimFX) parts.readyToClaimFX->PlayLoop();
}

void StopPulse(const RewardCellParts& parts) {
  if (parts.readyToClaimFX) parts.readyToClaimFX->StopLoop();
  for (engine::Transform* part : {parts.rewardImage ? &parts.rewardImage->transform() : nullptr,
                                  parts.claimButton ? &parts.claimButton->transform() : nullptr}) {
    if (!part) continue;
    engine::tween::Kill(*part);
    // A killed tween leaves the part at whatever scale it had reached, so it is set back to full
    // size.
    part->SetLocalScale({1, 1, 1});
  }
}

void KillPop(const RewardCellParts& parts) {
  if (parts.backgroundImage) engine::tween::Kill(static_cast<const void*>(parts.backgroundImage));
}

}  // namespace reward_cell
