#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "startup/foundation/IPlatformController.h"
#include "startup/foundation/Initializables.h"
#include "ui/IHudState.h"

// Hands the old season's rewards out once the HUD shows the board (the pass screen's presenter has started
// the pass by then).
// Least form until BpPreviousSeasonRewardsAutoShowController exists. Hands the old season's rewards out itself once the HUD shows the board, so that a season change is never left pending.
class DromakPassPreviousSeasonShow final : public IConfigRequiredInitializer, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IDromakPassController, engine::di::Lazy<IHudState>, engine::di::Lazy<IPlatformController>>;
  using Interfaces = engine::di::Implements<IConfigRequiredInitializer, engine::IDisposable>;

  DromakPassPreviousSeasonShow(std::shared_ptr<IDromakPassController> controller, engine::di::Lazy<IHudState> hud,
                               engine::di::Lazy<IPlatformController> platform)
      : _controller(std::move(controller)), _hud(std::move(hud)), _platform(std::move(platform)) {}

  void Initialize() override;
  void Dispose() override;

 private:
  static engine::Task<> Run(std::shared_ptr<IDromakPassController> controller, std::shared_ptr<IHudState> hud,
                            std::shared_ptr<IPlatformController> platform, engine::CancellationToken token);

  std::shared_ptr<IDromakPassController> _controller;
  engine::di::Lazy<IHudState> _hud;
  engine::di::Lazy<IPlatformController> _platform;
  std::unique_ptr<engine::CancellationTokenSource> _cts;
};
