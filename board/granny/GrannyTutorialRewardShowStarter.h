#pragma once

#include <memory>

#include "board/IDiceRollStateMachine.h"
#include "engine/di/Deps.h"
#include "goals/ITutorialRewardShowStarter.h"
#include "ui/IViewProvider.h"

// Names the granny's throw button to the tutorial while her window waits for the throw.
class GrannyTutorialRewardShowStarter final : public ITutorialRewardShowStarter {
 public:
  using Inject = engine::di::Deps<IDiceRollStateMachine, IViewProvider>;
  using Interfaces = engine::di::Implements<ITutorialRewardShowStarter>;

  GrannyTutorialRewardShowStarter(std::shared_ptr<IDiceRollStateMachine> diceRollStateMachine,
                                  std::shared_ptr<IViewProvider> viewProvider);

  // GrannyDice while the dice are the granny's and her loaded window awaits the throw (nothing is loaded
  // to answer); None and false otherwise.
  bool TryGetClickTarget(EPlaceHolder& target) override;

 private:
  std::shared_ptr<IDiceRollStateMachine> _diceRollStateMachine;
  std::shared_ptr<IViewProvider> _viewProvider;
};
