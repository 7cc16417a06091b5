#pragma once

#include <cstdint>
#include <memory>

#include "board/IJailController.h"
#include "board/IJailRollView.h"
#include "board/SpecialRollState.h"

// The hero sits on a jail tile and rolls for a double: a double frees it, a failed try counts down the
// visit's tries, and the last failed try pays the release.
class JailRollState final : public SpecialRollState {
 public:
  using Inject =
      engine::di::Deps<IDiceRollAnimator, IJailController, engine::di::Lazy<IDiceRollStateMachine>>;
  using Interfaces = engine::di::Implements<IDiceRollState>;

  JailRollState(std::shared_ptr<IDiceRollAnimator> diceRollAnimator,
                std::shared_ptr<IJailController> jailController,
                engine::di::Lazy<IDiceRollStateMachine> stateMachine);

  EDiceRollContext Context() const override { return EDiceRollContext::Jail; }
  // A fresh visit (no tries left on the record) gets all its tries; the cage drops and the panel shows the
  // tries left.
  void Enter() override;
  void Exit() override;
  // Keeps a jail view; any other view, or none, leaves the state without one.
  void SetView(IDiceRollView* view) override { _view = dynamic_cast<IJailRollView*>(view); }
  IJailRollView* View() const { return _view; }

 protected:
  engine::Task<> Resolve(std::int32_t a, std::int32_t b, bool& ended) override;

 private:
  std::shared_ptr<IJailController> _jailController;
  IJailRollView* _view = nullptr;
};
