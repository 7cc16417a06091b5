#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/Event.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "startup/foundation/IPlatformController.h"
#include "startup/foundation/Initializables.h"
#include "ui/IHudState.h"

// Hands the old season's rewards out once the HUD shows the board: at the start when they are pending already,
// or when the pass finds them on its own start, which the pass screen's presenter runs later.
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
                            std::shared_ptr<IPlatformController> platform, std::shared_ptr<bool> running,
                            engine::CancellationToken token);

  std::shared_ptr<IDromakPassController> _controller;
  engine::di::Lazy<IHudState> _hud;
  engine::di::Lazy<IPlatformController> _platform;
  void Start();

  std::unique_ptr<engine::CancellationTokenSource> _cts;
  std::shared_ptr<bool> _running = std::make_shared<bool>(false);
  engine::SubscriptionToken _available = 0;
};
