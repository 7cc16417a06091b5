#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "board/IDiceController.h"
#include "board/IDiceRollAnimator.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"

// Throws the dice for a roll: the values are drawn first, then the scene's dice land with those faces on
// the tile behind the hero, and the values are reported when they have landed.
class DiceRollAnimator final : public IDiceRollAnimator {
 public:
  static constexpr const char* ThrowSound = "dice_throw_0";

  using Inject = engine::di::Deps<IDiceController>;
  using Interfaces = engine::di::Implements<IDiceRollAnimator>;

  explicit DiceRollAnimator(std::shared_ptr<IDiceController> diceController);

  void SetSimulator(DiceSimulator* simulator) override;
  // Without a simulator the throw cannot be shown: that is logged and the values are reported at once, so
  // the roll still ends.
  void Play(bool sidesAreRandom, std::function<void(std::int32_t, std::int32_t)> onComplete) override;

 private:
  void MoveBehindHero();

  std::shared_ptr<IDiceController> _diceController;
  engine::Ref<DiceSimulator> _simulator;
};
