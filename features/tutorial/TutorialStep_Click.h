#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/tutorial/ITutorialStep.h"
#include "ui/tutorial/EPlaceHolder.h"

class ITutorialHud;
class ITutorialInputAreaController;
class UIScreen;

// Lets the player tap exactly the row's target through the cover and ends with the tap. A closing target
// whose effect came by another road counts as done without the tap; the quest targets first bring the
// board HUD and its quest list (or the quest screen) up.
class TutorialStep_Click final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<ITutorialInputAreaController>, ITutorialHud>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  TutorialStep_Click(engine::di::Lazy<ITutorialInputAreaController> tutorialInputAreaController,
                     std::shared_ptr<ITutorialHud> hud);

  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return _haveNoDelay; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

  static bool IsSelfResolvingTarget(EPlaceHolder target);
  static bool NeedsQuestHudReady(EPlaceHolder target);
  static bool IsWindowAlreadyClosedOrClosing(const UIScreen* window);
  bool IsTargetAlreadySatisfied(EPlaceHolder target) const;
  bool GrannyAlreadyThrown() const;
  bool HasValidOpenQuestFocus(const std::string& questId) const;

 private:
  engine::Task<> EnsureQuestHudReadyAsync(EPlaceHolder target, std::string questId, engine::CancellationToken token);
  engine::Task<> WaitQuestScreenReady(engine::CancellationToken token);
  engine::Task<> WaitTargetSatisfiedAsync(EPlaceHolder target, engine::CancellationToken token);

  engine::di::Lazy<ITutorialInputAreaController> _tutorialInputAreaController;
  std::shared_ptr<ITutorialHud> _hud;
  bool _stepFailed = false;
  bool _haveNoDelay = false;
};
