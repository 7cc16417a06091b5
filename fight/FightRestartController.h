#pragma once

#include <memory>
#include <optional>

#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "fight/IFightRestartController.h"
#include "fight/IFightRestartWindow.h"

class IAdPermissionController;
class IAdRewardController;
class IFightBoard;
class IPremiumService;

// The restart offer after a lost kiosk fight: while restart ads are left it shows the offer window, and a
// claim runs the rewarded ad (skipped for premium), whose reward opens the kiosk again. The window is loaded
// on the first request, shared by requests that overlap, and kept until released while no request runs.
class FightRestartController final : public IFightRestartController,
                                     public std::enable_shared_from_this<FightRestartController> {
 public:
  using Interfaces = engine::di::Implements<IFightRestartController>;
  using Inject = engine::di::Deps<engine::di::Optional<IFightRestartWindowProvider>,
                                  engine::di::Optional<IAdRewardController>,
                                  engine::di::Optional<IAdPermissionController>,
                                  engine::di::Optional<IPremiumService>, engine::di::Optional<IFightBoard>>;

  FightRestartController(std::shared_ptr<IFightRestartWindowProvider> viewProvider,
                         std::shared_ptr<IAdRewardController> adRewardController,
                         std::shared_ptr<IAdPermissionController> adPermissionController,
                         std::shared_ptr<IPremiumService> premiumService, std::shared_ptr<IFightBoard> board);

  engine::Task<bool> RequestRestart() override;
  void ReleaseView() override;

  IFightRestartWindow* Window() const { return _fightRestartWindowView; }

 private:
  using Weak = std::weak_ptr<FightRestartController>;
  static engine::Task<bool> RequestAsync(Weak weak);
  static engine::Task<bool> OfferAsync(Weak weak, bool& windowShown);
  static engine::Task<IFightRestartWindow*> EnsureWindowAsync(Weak weak);
  static engine::Task<IFightRestartWindow*> LoadWindowAsync(Weak weak, std::shared_ptr<IFightRestartWindowProvider> provider);

  std::shared_ptr<IFightRestartWindowProvider> _viewProvider;
  std::shared_ptr<IAdRewardController> _adRewardController;
  std::shared_ptr<IAdPermissionController> _adPermissionController;
  std::shared_ptr<IPremiumService> _premiumService;
  std::shared_ptr<IFightBoard> _board;
  IFightRestartWindow* _fightRestartWindowView = nullptr;
  std::optional<engine::Task<IFightRestartWindow*>> _viewLoadTask;
  bool _requestInFlight = false;
};
