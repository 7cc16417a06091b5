#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "board/DiceSimulationArgs.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

// The dice of the board scene: a canned throw, one of six throw animations at a random speed, whose dice
// show the given faces through their texture offset; the throw lands 1.5 s after it starts and the dice
// are removed `disappearDelay` seconds later.
class DiceSimulator : public engine::Component {
 public:
  // Seconds from the start of a throw to its landing.
  static constexpr float ThrowSeconds = 1.5f;
  static constexpr int ThrowVariants = 6;
  static constexpr const char* ThrowTrigger = "Dice_Throw";
  static constexpr const char* RemoveTrigger = "Dice_Remove";
  static constexpr const char* VariantParameter = "Dice_Throw_Variant";
  static constexpr const char* SpeedParameter = "Dice_Throw_Speed";

  // The two dice; shown during a throw and turned at random about the vertical axis.
  engine::Ref<engine::GameObject> diceRoot;
  // The holder shown during a throw.
  engine::Ref<engine::GameObject> container;
  float disappearDelay = 1.0f;
  engine::Ref<engine::Animator> animator;
  std::array<engine::Ref<engine::MeshRenderer>, 2> diceRenderers;
  // Set back to unit scale before each throw.
  std::vector<engine::Ref<engine::Transform>> dice;

  // Hides the dice and takes the renderers' own material instances.
  void Init();
  // Stops a throw in progress (its callback never runs) and starts this one.
  void PlayDiceAnimation(DiceSimulationArgs args);
  bool IsThrowing() const { return replay_.IsRunning(); }
  // The material of die `index` (0 or 1); null before Init or without a renderer.
  const std::shared_ptr<engine::Material>& DiceMaterial(int index) const;

  // A die shows value v with its texture shifted by (clamp(v / 6, 0, 1), 0); a missing material is skipped.
  static void ShowValue(engine::Material* material, std::int32_t value);

 private:
  engine::Routine Replay(DiceSimulationArgs args);
  void SetShown(bool shown);

  std::array<std::shared_ptr<engine::Material>, 2> diceMaterials_;
  engine::RoutineHandle replay_;
};
