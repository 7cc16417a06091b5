#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/tutorial/ITutorialStep.h"

class ITutorialHud;

// Holds the tutorial until the player is back on the board with no window open: waits 15 s of unscaled
// time, then closes every window and waits 5 s more before it fails. A missing HUD counts as not ready.
class TutorialStep_WaitForVovurido final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<ITutorialHud>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  static constexpr int FirstWaitSeconds = 15;
  static constexpr int AfterCloseWaitSeconds = 5;

  explicit TutorialStep_WaitForVovurido(std::shared_ptr<ITutorialHud> hud);

  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return false; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

  // On the board (Vovurido) with every window closed.
  static bool IsReady(const ITutorialHud& hud);
  // "GameUI=null" without a HUD, else its state and whether every window is closed.
  static std::string DescribeState(const ITutorialHud& hud);

 private:
  // Whether the game is ready, at once or within `timeoutSeconds` of unscaled time; ends with the run's
  // cancellation.
  static engine::Task<bool> WaitReady(std::shared_ptr<ITutorialHud> hud, int timeoutSeconds,
                                      engine::CancellationToken token);

  std::shared_ptr<ITutorialHud> _hud;
  bool _stepFailed = false;
};
