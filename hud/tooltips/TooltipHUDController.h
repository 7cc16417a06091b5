#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/task/TaskFwd.h"
#include "hud/tooltips/IHUDTooltipController.h"
#include "startup/foundation/Initializables.h"

class IAuthorityController;
class ITooltipController;

// Once the HUD exists, a tap on its authority, power or energy button asks for that stat's tooltip; the
// authority one shows the player's authority in its text.
class TooltipHUDController final : public IHUDTooltipController,
                                   public IInitializable,
                                   public std::enable_shared_from_this<TooltipHUDController> {
 public:
  using Inject = engine::di::Deps<ITooltipController, engine::di::Optional<IAuthorityController>>;
  using Interfaces = engine::di::Implements<IHUDTooltipController, IInitializable>;

  TooltipHUDController(std::shared_ptr<ITooltipController> tooltipController,
                       std::shared_ptr<IAuthorityController> authority);
  ~TooltipHUDController() override;

  void Initialize() override;
  void Dispose();
  // Binds the buttons of the HUD that exists now; nothing without one.
  void BindHud();

 private:
  static engine::Task<> InitializeAsync(std::weak_ptr<TooltipHUDController> weak);

  std::shared_ptr<ITooltipController> _tooltipController;
  std::shared_ptr<IAuthorityController> _authority;
  engine::rx::CompositeDisposable _disposable;
  bool _disposed = false;
};
