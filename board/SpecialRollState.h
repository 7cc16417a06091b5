#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/IDiceRollAnimator.h"
#include "board/IDiceRollState.h"
#include "board/IDiceRollStateMachine.h"
#include "board/IRollViewReceiver.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"

// What the jail and granny roll states share: a roll costs nothing, holds the hero in ThrowingDice over
// its current state, and resolves on a tile of its own once the dice land. The resolution runs unawaited;
// whatever way it ends, even by an error (logged), the dice go back to the move context and the hero back
// to its state, so later rolls are never refused. Made as a shared object (as the container makes it), so
// that a resolution in flight keeps its state alive.
class SpecialRollState : public IDiceRollState,
                         public IRollViewReceiver,
                         public std::enable_shared_from_this<SpecialRollState> {
 public:
  // Nothing while the hero is throwing; else the throw, then the resolution.
  void HandleRoll() override;

 protected:
  SpecialRollState(std::shared_ptr<IDiceRollAnimator> diceRollAnimator,
                   engine::di::Lazy<IDiceRollStateMachine> stateMachine, std::string name);

  // The context's own outcome of (a, b); `ended` is set once the visit is over and the dice are to go back
  // to the move context.
  virtual engine::Task<> Resolve(std::int32_t a, std::int32_t b, bool& ended) = 0;
  void PublishRolled(std::int32_t a, std::int32_t b) const;
  void SwitchToMove();

 private:
  static engine::Task<> RunResolution(std::shared_ptr<SpecialRollState> self, std::int32_t a, std::int32_t b);

  std::shared_ptr<IDiceRollAnimator> _diceRollAnimator;
  // Resolved on first use: the machine is built from the states. Kept weakly once resolved, since the
  // machine owns the states.
  engine::di::Lazy<IDiceRollStateMachine> _stateMachineLazy;
  std::weak_ptr<IDiceRollStateMachine> _stateMachine;
  bool _stateMachineResolved = false;
  std::string _name;
};
