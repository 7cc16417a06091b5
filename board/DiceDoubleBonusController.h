#pragma once

#include <cstdint>
#include <memory>

#include "board/IDiceDoubleBonusDataProvider.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"
#include "ui/tutorial/ITutorialController.h"

class PlayEvent_RollDice;

// Counts the doubles of the move rolls in a row: the first, second and third pay a rouble bonus that grows
// with the count, the fourth sends the hero to a jail tile and the count starts over. Not saved.
class DiceDoubleBonusController final : public IDiceDoubleBonusController,
                                        public IInitializable,
                                        public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IDiceDoubleBonusDataProvider, engine::di::Lazy<ITutorialController>>;
  using Interfaces = engine::di::Implements<IDiceDoubleBonusController, IInitializable, engine::IDisposable>;

  // Without a tutorial controller no tutorial counts as running.
  explicit DiceDoubleBonusController(std::shared_ptr<IDiceDoubleBonusDataProvider> dataProvider,
                                     engine::di::Lazy<ITutorialController> tutorialController = NoTutorial());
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

  static engine::di::Lazy<ITutorialController> NoTutorial();
  bool TutorialIsActive() const;

  std::shared_ptr<IDiceDoubleBonusDataProvider> _dataProvider;
  engine::di::Lazy<ITutorialController> _tutorialController;
  std::int32_t strikeCount = 0;
  bool _subscribed = false;
};
