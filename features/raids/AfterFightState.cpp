#include "features/raids/AfterFightState.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "economy/rewards/IRewardDisplayLists.h"
#include "engine/Log.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "features/raids/IPerkScreenControllers.h"
#include "features/raids/IPerksController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidFightEndScreenController.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidRewardProvider.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/QaTraceRaid.h"
#include "features/raids/IStageScreenControllers.h"
#include "fight/FightData.h"

AfterFightState::AfterFightState(engine::di::Lazy<IRaidStateMachine> lazyStateMachine,
                                 std::shared_ptr<IRaidController> raidController,
                                 std::shared_ptr<IRaidFightManager> fightManager,
                                 std::shared_ptr<IPerksController> perksController,
                                 std::shared_ptr<IPerksSelectionScreenController> perksSelectionScreenController,
                                 std::shared_ptr<ICompleteRaidScreenController> completeRaidScreenController,
                                 std::shared_ptr<IRaidStorage> raidStorage,
                                 std::shared_ptr<IRaidFightEndScreenController> raidFightEndScreenController,
                                 std::shared_ptr<IRaidRewardProvider> raidRewardProvider,
                                 engine::di::Lazy<IRewardController> rewardController,
                                 std::shared_ptr<IRewardDisplayLists> rewardDisplayLists)
    : BaseRaidState(std::move(lazyStateMachine)),
      _raidController(std::move(raidController)),
      _fightManager(std::move(fightManager)),
      _perksController(std::move(perksController)),
      _perksSelectionScreenController(std::move(perksSelectionScreenController)),
      _completeRaidScreenController(std::move(completeRaidScreenController)),
      _raidStorage(std::move(raidStorage)),
      _raidFightEndScreenController(std::move(raidFightEndScreenController)),
      _raidRewardProvider(std::move(raidRewardProvider)),
      _rewardController(std::move(rewardController)),
      _rewardDisplayLists(std::move(rewardDisplayLists)) {}

CurrencyOpArgs AfterFightState::PrepareClaimArgs(const IRaidController& raid) {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Raid;
  args.MechanicDetail = EMechanicDetail::RaidStage;
  args.ObjectName = raid.RaidId();
  args.ObjectLevel = raid.Difficulty();
  // The rewards are drawn by the end-of-fight screen, not by fly-in counters.
  args.draw = false;
  return args;
}

engine::Task<> AfterFightState::EnterAsync() {
  std::optional<std::string> failure;
  try {
    engine::Task<> settling = SettleStageAsync();
    co_await settling;
  } catch (const engine::OperationCanceled&) {
    // The screens were torn down under the flow (the game quits, the raid scene goes): the stage was settled
    // and saved before they showed, and there is no state left to move to.
    co_return;
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unknown error";
  }
  if (!failure) co_return;
  // The run has to stay on the state graph: a stage that cannot be settled ends the raid.
  engine::Log::Error("[AfterFightState] The stage could not be settled: " + *failure);
  if (StateMachine()->CurrentState() == StateType()) StateMachine()->ChangeState(ERaidState::Exit);
}

bool AfterFightState::IsVictory() {
  const FightData* data = _fightManager->GetFightData();
  return data && data->result == EFightResult::Victory;
}

engine::Task<> AfterFightState::SettleStageAsync() {
  _isWon = IsVictory();
  std::optional<RewardNodeList> rewards;
  if (_isWon) {
    auto granted = std::make_shared<RewardNodeList>(ClaimStageRewards());
    QA_TRACE(QaTraceRaid::RaidRewards(_raidController->CurrentStage(), *granted));
    // Nothing granted shows an empty list.
    rewards = granted->empty() ? RewardNodeList{} : _rewardDisplayLists->BuildForResultWindow(granted);
    _raidController->NextStage();
  }
  engine::Task<bool> showing = ShowAfterFightScreen(std::move(rewards));
  const bool leaving = co_await showing;
  if (_isWon && _raidController->Status() == ERaidStatus::Completed) {
    engine::Task<> completing = _completeRaidScreenController->ShowAndWaitClose();
    co_await completing;
  }
  if (!_isWon) _fightManager->RemoveCorpses();
  // The lost stage's exit leaves the raid as the before-fight screen's exit does; the stage waits for the
  // next entry.
  if (leaving) {
    StateMachine()->ChangeState(ERaidState::Exit);
    co_return;
  }
  SetNextState();
}

RewardNodeList AfterFightState::ClaimStageRewards() {
  // The stage just fought: the raid has not advanced yet.
  const RewardContainerList containers = _raidRewardProvider->GetStageRewardContainers(_raidController->CurrentStage());
  if (containers.empty()) return {};
  const std::vector<CurrencyOpArgs> contexts(containers.size(), PrepareClaimArgs(*_raidController));
  return _rewardController.Value()->Claim(containers, contexts, true);
}

engine::Task<bool> AfterFightState::ShowAfterFightScreen(std::optional<RewardNodeList> rewards) {
  engine::Task<bool> showing = _raidFightEndScreenController->Show(std::move(rewards));
  if (co_await showing) co_return true;
  // The stage was already advanced, so the next-to-last won stage has no stage left to need a perk for.
  if (!IsVictory() || !_raidController->HasMoreStages()) co_return false;
  std::vector<PerkStack> perks;
  if (!_perksController->TryGetSelectablePerks(perks, _perksSelectionScreenController->PerksCount())) co_return false;
  // Owed before the choice: a choice cut off by a restart is offered again at the next stage preparation.
  _raidStorage->SetPerksUnclaimedCount(_raidStorage->PerksUnclaimedCount() + 1);
  QA_TRACE(QaTraceRaid::RaidPerkOffer("stage", perks, _raidStorage->PerksUnclaimedCount()));
  engine::Task<std::optional<PerkInfo>> choosing = _perksSelectionScreenController->WaitForSelection(perks);
  const std::optional<PerkInfo> chosen = co_await choosing;
  if (!chosen) {
    engine::Log::Error("AfterFightState: No perks selected!");
    co_return false;
  }
  _perksController->AddPerk(chosen->Type, chosen->Rarity, 1);
  _raidStorage->SetPerksUnclaimedCount(_raidStorage->PerksUnclaimedCount() - 1);
  QA_TRACE(QaTraceRaid::RaidPerkChoose("stage", &*chosen, _raidStorage->PerksUnclaimedCount()));
  co_return false;
}

void AfterFightState::SetNextState() {
  if (_raidController->Status() == ERaidStatus::Completed)
    StateMachine()->ChangeState(ERaidState::Exit);
  else if (IsVictory())
    StateMachine()->ChangeState(ERaidState::MovingToNextPoint);
  else
    StateMachine()->ChangeState(ERaidState::BeforeFight);
}
