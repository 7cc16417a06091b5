/*
 * Plays a throw as a routine that shows the dice, sets their faces, triggers the animation, waits,
 * calls back and hides the dice again. One handle tracks the routine, so there is at most one
 * throw at a time.
 */
#include "board/DiceSimulator.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"

void DiceSimulator::Init() {
  SetShown(false);
  for (std::size_t i = 0; i < diceRenderers.size(); ++i)
    diceMaterials_[i] = diceRenderers[i] ? diceRenderers[i]->material() : nullptr;
}

const std::shared_ptr<engine::Material>& DiceSimulator::DiceMaterial(int index) const {
  return diceMaterials_.at(static_cast<std::size_t>(index));
}

void DiceSimulator::ShowValue(engine::Material* material, std::int32_t value) {
  if (!material) return;
  // Value 3 gives an offset of 0.5, half the strip's width.
  material->SetMainTextureOffset({std::clamp(static_cast<float>(value) / 6.0f, 0.0f, 1.0f), 0});
}

void DiceSimulator::PlayDiceAnimation(DiceSimulationArgs args) {
  // Left running, the old routine would hide the dice in the middle of the new throw.
  if (replay_.IsRunning()) StopRoutine(replay_);
  // The speed scales the animation but not the waits in Replay.
  if (animator) animator->SetFloat(SpeedParameter, engine::Random::Range(1.75f, 2.5f));
  const float turn = engine::Random::Range(-360.0f, 360.0f);
  if (diceRoot) diceRoot->transform().SetLocalRotation(engine::Quaternion::Euler(0, turn, 0));
  replay_ = StartRoutine(Replay(std::move(args)));
}

// The arguments are taken by value, so they live in the routine across its waits.
engine::Routine DiceSimulator::Replay(DiceSimulationArgs args) {
  // The removal clip ends at scale zero, which would leave the next throw's dice invisible.
  for (auto& die : dice)
    if (die) die->SetLocalScale({1, 1, 1});
  SetShown(true);
  const bool targeted = args.SetTargetSides && args.TargetSides.size() >= 2;
  for (std::size_t i = 0; i < diceMaterials_.size(); ++i) {
    // A throw without two target values is for show: each die shows its own random face.
    const std::int32_t value = targeted ? args.TargetSides[i] : engine::Random::Range(1, 7);
    ShowValue(diceMaterials_[i].get(), value);
  }
  const int variant = engine::Random::Range(0, ThrowVariants);
  if (animator) {
    animator->SetInteger(VariantParameter, variant);
    animator->SetTrigger(ThrowTrigger);
  }
  co_await engine::Delay(ThrowSeconds);
  if (args.Callback) args.Callback();
  co_await engine::Delay(disappearDelay);
  if (animator) animator->SetTrigger(RemoveTrigger);
  SetShown(false);
}

void DiceSimulator::SetShown(bool shown) {
  if (diceRoot) diceRoot->SetActive(shown);
  if (container) container->SetActive(shown);
}
