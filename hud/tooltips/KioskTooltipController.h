#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"

class ITooltipController;

// Once the game is ready, a tap on the kiosk window's turnover or capacity icon asks for its tooltip.
class KioskTooltipController final : public IInitializable,
                                     public std::enable_shared_from_this<KioskTooltipController> {
 public:
  using Inject = engine::di::Deps<ITooltipController>;
  using Interfaces = engine::di::Implements<IInitializable>;

  explicit KioskTooltipController(std::shared_ptr<ITooltipController> tooltipController);
  ~KioskTooltipController() override;

  void Initialize() override;
  void Dispose();
  // Binds the icons of the kiosk window the HUD has now; nothing without one.
  void BindKioskWindow();

 private:
  static engine::Task<> InitializeAsync(std::weak_ptr<KioskTooltipController> weak);

  std::shared_ptr<ITooltipController> _tooltipController;
  engine::rx::CompositeDisposable _disposable;
  bool _disposed = false;
};
