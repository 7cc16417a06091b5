#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/tutorial/ITutorialStep.h"

class IDialogsController;
class ITutorialHud;

// Shows the dialogue the payload names in the overlay's dialogue window and ends after its last line. A
// cancelled run leaves the window open.
class TutorialStep_Dialogue final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IDialogsController>, ITutorialHud>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  TutorialStep_Dialogue(engine::di::Lazy<IDialogsController> dialogsProvider, std::shared_ptr<ITutorialHud> hud);

  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return true; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  engine::di::Lazy<IDialogsController> _dialogsProvider;
  std::shared_ptr<ITutorialHud> _hud;
  bool _stepFailed = false;
};
