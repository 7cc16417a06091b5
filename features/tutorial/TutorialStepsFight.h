#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/tutorial/ITutorialStep.h"

class IFightBeginController;
class IFightEndController;
class IFightResultPopupProvider;
class ITutorialInputAreaController;

// Waits until the transition into a fight has ended, and ends a frame later. The fight is entered by the
// game's own screens (the boss's offer and its go), so the input mask lets taps through while it waits.
class TutorialStep_EnterFight final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IFightBeginController>,
                                  engine::di::Lazy<ITutorialInputAreaController>>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  TutorialStep_EnterFight(engine::di::Lazy<IFightBeginController> fightBeginController,
                          engine::di::Lazy<ITutorialInputAreaController> inputAreaController);
  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return _haveNoDelay; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  engine::di::Lazy<IFightBeginController> _fightBeginController;
  engine::di::Lazy<ITutorialInputAreaController> _inputAreaController;
  bool _stepFailed = false;
  bool _haveNoDelay = false;
};

// Waits until the way out of a fight is over; meanwhile closes the fight's result popup by itself 3 s of
// real time after its close button showed, unless the player closed it first.
class TutorialStep_EndFight final : public ITutorialStep {
 public:
  static constexpr double AutoCloseSeconds = 3;

  using Inject = engine::di::Deps<engine::di::Lazy<IFightEndController>, engine::di::Lazy<ITutorialInputAreaController>,
                                  engine::di::Lazy<IFightResultPopupProvider>>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  TutorialStep_EndFight(engine::di::Lazy<IFightEndController> fightEndController,
                        engine::di::Lazy<ITutorialInputAreaController> inputAreaController,
                        engine::di::Lazy<IFightResultPopupProvider> popupProvider);
  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return _haveNoDelay; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  static engine::Task<> AutoCloseRewardPopupAsync(std::shared_ptr<IFightEndController> fightEnd,
                                                  std::shared_ptr<IFightResultPopupProvider> popups,
                                                  engine::CancellationToken token);

  engine::di::Lazy<IFightEndController> _fightEndController;
  engine::di::Lazy<ITutorialInputAreaController> _inputAreaController;
  engine::di::Lazy<IFightResultPopupProvider> _popupProvider;
  bool _stepFailed = false;
  bool _haveNoDelay = false;
};
