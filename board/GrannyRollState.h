#pragma once

#include <cstdint>
#include <memory>

#include "board/granny/IGrannyController.h"
#include "board/IGrannyRollView.h"
#include "board/SpecialRollState.h"

// The hero stands on a granny tile and rolls once for seeds.
class GrannyRollState final : public SpecialRollState {
 public:
  using Inject =
      engine::di::Deps<IDiceRollAnimator, IGrannyController, engine::di::Lazy<IDiceRollStateMachine>>;
  using Interfaces = engine::di::Implements<IDiceRollState>;

  GrannyRollState(std::shared_ptr<IDiceRollAnimator> diceRollAnimator,
                  std::shared_ptr<IGrannyController> grannyController,
                  engine::di::Lazy<IDiceRollStateMachine> stateMachine);

  EDiceRollContext Context() const override { return EDiceRollContext::Granny; }
  void Enter() override;
  void Exit() override {}
  // Keeps a granny view; any other view, or none, leaves the state without one.
  void SetView(IDiceRollView* view) override { _view = dynamic_cast<IGrannyRollView*>(view); }
  IGrannyRollView* View() const { return _view; }

 protected:
  engine::Task<> Resolve(std::int32_t a, std::int32_t b, bool& ended) override;

 private:
  std::shared_ptr<IGrannyController> _grannyController;
  IGrannyRollView* _view = nullptr;
};
