#pragma once

#include <cstdint>
#include <memory>

#include "board/IDiceRollAnimator.h"
#include "board/IDiceRollState.h"
#include "core/IPlayerStatsStorage.h"
#include "economy/currency/IEnergyController.h"
#include "engine/di/Deps.h"

// The ordinary roll: one energy for two dice, whose sum the hero walks.
class MoveRollState final : public IDiceRollState {
 public:
  static constexpr const char* ThrowSound = "dice_throw_0";
  static constexpr const char* OfferGoal = "dice";

  using Inject = engine::di::Deps<IDiceRollAnimator, IPlayerStatsStorage, IEnergyController>;
  using Interfaces = engine::di::Implements<IDiceRollState>;

  MoveRollState(std::shared_ptr<IDiceRollAnimator> diceRollAnimator,
                std::shared_ptr<IPlayerStatsStorage> playerStatsStorage,
                std::shared_ptr<IEnergyController> energyController);

  EDiceRollContext Context() const override { return EDiceRollContext::Move; }
  void Enter() override;
  // Off the board, or while the hero is busy, nothing happens; without energy the not-enough offer opens.
  // Else the energy and the roll counters are taken now and the hero walks the sum once the dice land.
  void HandleRoll() override;
  void Exit() override {}

 private:
  void OnLanded(std::int32_t a, std::int32_t b);
  void CountRoll(EPlayerStatInt stat);

  std::shared_ptr<IDiceRollAnimator> _diceRollAnimator;
  std::shared_ptr<IPlayerStatsStorage> _playerStatsStorage;
  std::shared_ptr<IEnergyController> _energyController;
};
