#pragma once

#include <cstdint>
#include <memory>

#include "board/IDiceDoubleBonusDataProvider.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"

class PlayEvent_RollDice;

// Counts the doubles of the move rolls in a row: the first, second and third pay a rouble bonus that grows
// with the count, the fourth sends the hero to a jail tile and the count starts over. Not saved.
class DiceDoubleBonusController final : public IDiceDoubleBonusController,
                                        public IInitializable,
                                        public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IDiceDoubleBonusDataProvider>;
  using Interfaces = engine::di::Implements<IDiceDoubleBonusController, IInitializable, engine::IDisposable>;

  explicit DiceDoubleBonusController(std::shared_ptr<IDiceDoubleBonusDataProvider> dataProvider);
  ~DiceDoubleBonusController() override;

  // Subscribes to the move rolls.
  void Initialize() override;
  void Dispose() override;

  void OnRollDice(const PlayEvent_RollDice& e);
  // The bonus of the double number `strike` in a row: the larger of the minimum and the lap income's share,
  // each times the strike's multiplier and rounded up to a hundred.
  std::int32_t GetRewardAmount(std::int32_t strike) const;
  // max(⌈m × minIncome / 100⌉, ⌈m × (coef × income) / 100⌉) × 100, the products in single precision.
  static std::int32_t RewardAmount(float multiplier, std::int32_t minIncome, float coef, std::int32_t income);
  std::int32_t StrikeCount() const { return strikeCount; }

 private:
  void Reward();
  void Punish();
  static engine::Task<> TeleportToJail();

  std::shared_ptr<IDiceDoubleBonusDataProvider> _dataProvider;
  std::int32_t strikeCount = 0;
  bool _subscribed = false;
};
