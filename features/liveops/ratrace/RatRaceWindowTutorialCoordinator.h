#pragma once

#include <memory>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRacePersonalProgressController.h"
#include "features/liveops/ratrace/IRatRaceStageController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/IRatRaceTooltipController.h"
#include "features/liveops/ratrace/IRatRaceWindowController.h"
#include "features/liveops/ratrace/ui/RatRaceRootViewLoader.h"
#include "startup/foundation/Initializables.h"
#include "ui/IViewProvider.h"

class RatRaceWindowView;

// Teaches the rat race window with its tooltips. The first showings run the hard tutorial (two tooltips six
// seconds apart, then the close and info buttons); afterwards the new-stage tip once after a stage restart
// seen in this launch, and the milestone tip once, six seconds after a showing with its points collected,
// unless the window closes, info is pressed or a stage ends while the window is hidden first.
class RatRaceWindowTutorialCoordinator final : public IInitializable, public engine::IDisposable {
 public:
  static constexpr float TooltipDelaySeconds = 6;

  using Inject = engine::di::Deps<IRatRaceWindowController, IRatRaceController, IRatRaceStageController,
                                  IRatRaceTooltipController, IRatRaceStorage, IRatRacePersonalProgressController,
                                  IViewProvider>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  RatRaceWindowTutorialCoordinator(std::shared_ptr<IRatRaceWindowController> windowController,
                                   std::shared_ptr<IRatRaceController> ratRaceController,
                                   std::shared_ptr<IRatRaceStageController> stageController,
                                   std::shared_ptr<IRatRaceTooltipController> tooltipController,
                                   std::shared_ptr<IRatRaceStorage> storage,
                                   std::shared_ptr<IRatRacePersonalProgressController> personalController,
                                   std::shared_ptr<IViewProvider> viewProvider);
  ~RatRaceWindowTutorialCoordinator() override;

  void Initialize() override;
  void Dispose() override;

  bool IsMilestoneTipPending() const { return static_cast<bool>(_pendingTip); }

 private:
  static engine::Task<RatRaceWindowView*> InitializeView(RatRaceWindowTutorialCoordinator* self,
                                                         engine::CancellationToken token);
  static engine::Task<> RunTutorials(RatRaceWindowTutorialCoordinator* self, std::string eventId,
                                     engine::CancellationToken token);
  static engine::Task<> OnStageCompletedFlow(RatRaceWindowTutorialCoordinator* self, engine::CancellationToken token);
  static engine::Task<> HardTutorial(RatRaceWindowTutorialCoordinator* self, engine::CancellationToken token);
  static engine::Task<> MilestoneTip(RatRaceWindowTutorialCoordinator* self, engine::CancellationToken token);
  void SoftTips(const std::string& eventId);
  void CancelPendingTip();

  std::shared_ptr<IRatRaceWindowController> _windowController;
  std::shared_ptr<IRatRaceController> _ratRaceController;
  std::shared_ptr<IRatRaceStageController> _stageController;
  std::shared_ptr<IRatRaceTooltipController> _tooltipController;
  std::shared_ptr<IRatRaceStorage> _storage;
  std::shared_ptr<IRatRacePersonalProgressController> _personalController;
  RatRaceRootViewLoader _viewInit;
  engine::Ref<RatRaceWindowView> _view;
  bool _newStage = false;
  std::unique_ptr<engine::CancellationTokenSource> _pendingTip;
  engine::CancellationTokenSource _lifetime;
  bool _initialized = false;
  bool _disposed = false;
};
