#pragma once

#include <memory>
#include <optional>

#include "economy/rewards/IRewardController.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/BaseRaidState.h"

class CurrencyOpArgs;
class ICompleteRaidScreenController;
class IPerksController;
class IPerksSelectionScreenController;
class IRaidController;
class IRaidFightEndScreenController;
class IRaidFightManager;
class IRaidRewardProvider;
class IRaidStorage;
class IRewardDisplayLists;

// Settles a stage: a won one grants its rewards silently and advances the raid; then the end-of-fight
// screen, a perk choice while stages remain, the completion screen of a finished raid, and the next state:
// the exit for a completed raid, the walk for a won stage, the stage again for a lost one.
class AfterFightState final : public BaseRaidState {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IRaidStateMachine>, IRaidController, IRaidFightManager,
                                  IPerksController, IPerksSelectionScreenController, ICompleteRaidScreenController,
                                  IRaidStorage, IRaidFightEndScreenController, IRaidRewardProvider,
                                  engine::di::Lazy<IRewardController>, IRewardDisplayLists>;
  using Interfaces = engine::di::Implements<IRaidState, engine::IDisposable>;

  AfterFightState(engine::di::Lazy<IRaidStateMachine> lazyStateMachine, std::shared_ptr<IRaidController> raidController,
                  std::shared_ptr<IRaidFightManager> fightManager, std::shared_ptr<IPerksController> perksController,
                  std::shared_ptr<IPerksSelectionScreenController> perksSelectionScreenController,
                  std::shared_ptr<ICompleteRaidScreenController> completeRaidScreenController,
                  std::shared_ptr<IRaidStorage> raidStorage,
                  std::shared_ptr<IRaidFightEndScreenController> raidFightEndScreenController,
                  std::shared_ptr<IRaidRewardProvider> raidRewardProvider,
                  engine::di::Lazy<IRewardController> rewardController,
                  std::shared_ptr<IRewardDisplayLists> rewardDisplayLists);

  ERaidState StateType() const override { return ERaidState::AfterFight; }

  // The context of one stage reward's grant: the raid's stage mechanic, the raid id and its difficulty.
  static CurrencyOpArgs PrepareClaimArgs(const IRaidController& raid);

 protected:
  engine::Task<> EnterAsync() override;

 private:
  engine::Task<> SettleStageAsync();
  RewardNodeList ClaimStageRewards();
  // Completes with true when the player left the raid from the lost stage's view.
  engine::Task<bool> ShowAfterFightScreen(std::optional<RewardNodeList> rewards);
  bool IsVictory();
  void SetNextState();

  std::shared_ptr<IRaidController> _raidController;
  std::shared_ptr<IRaidFightManager> _fightManager;
  std::shared_ptr<IPerksController> _perksController;
  std::shared_ptr<IPerksSelectionScreenController> _perksSelectionScreenController;
  std::shared_ptr<ICompleteRaidScreenController> _completeRaidScreenController;
  std::shared_ptr<IRaidStorage> _raidStorage;
  std::shared_ptr<IRaidFightEndScreenController> _raidFightEndScreenController;
  std::shared_ptr<IRaidRewardProvider> _raidRewardProvider;
  engine::di::Lazy<IRewardController> _rewardController;
  std::shared_ptr<IRewardDisplayLists> _rewardDisplayLists;
  // The fight's result was a victory when the state was entered.
  bool _isWon = false;
};
