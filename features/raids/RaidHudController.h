/*
 * Declares a controller driven by the container's lifecycle and by events, with no interface of
 * its own for others to call. Construction only stores the services; Initialize begins the work
 * and Dispose ends it, while the private methods are handlers and coroutines that run in between.
 */
#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"

class IAnnouncementManager;
class IRaidButtonController;
class IRaidHud;
class IRaidLaunchScreenController;
class IRaidStorage;
class IRaidSystemController;
class IRaidTooltipController;

// Follows the raid status to show and grey the HUD's raid button, opens the launch screen on its tap, and
// announces the player's first raid once, on the board.
class RaidHudController final : public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IRaidSystemController, IRaidLaunchScreenController, IRaidTooltipController,
                                  IRaidStorage, IRaidButtonController, IRaidHud,
                                  engine::di::Optional<IAnnouncementManager>>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  // The parameters follow the order of the Inject list, whose Optional entry matches the one
  // argument that may be left out.
  RaidHudController(std::shared_ptr<IRaidSystemController> raidSystemController,
                    std::shared_ptr<IRaidLaunchScreenController> launchScreenController,
                    std::shared_ptr<IRaidTooltipController> tooltipController, std::shared_ptr<IRaidStorage> raidStorage,
                    std::shared_ptr<IRaidButtonController> buttonController, std::shared_ptr<IRaidHud> hud,
                    std::shared_ptr<IAnnouncementManager> announcementManager = nullptr);
  ~RaidHudController() override;

  void Initialize() override;
  void Dispose() override;

 private:
  engine::Task<> Start();
  void UpdateButton();
  void OnStatusChanged();
  void OpenLaunchScreen();
  engine::Task<> AnnounceFirstRaid();
  engine::Task<> ShowHudTooltipSoon();

  std::shared_ptr<IRaidSystemController> _raidSystemController;
  std::shared_ptr<IRaidLaunchScreenController> _launchScreenController;
  std::shared_ptr<IRaidTooltipController> _tooltipController;
  std::shared_ptr<IRaidStorage> _raidStorage;
  std::shared_ptr<IRaidButtonController> _buttonController;
  std::shared_ptr<IRaidHud> _hud;
  std::shared_ptr<IAnnouncementManager> _announcementManager;
  // True from a start that finds the first raid unannounced until a status change shows a created
  // raid.
  bool _isWaitingForFirstRaid = false;
  // Prevents double subscription and tells Dispose whether there is anything to undo.
  bool _subscribed = false;
  // Coroutines copy this pointer, so they can still read the flag after the controller is
  // destroyed. Dispose sets it to false and nothing sets it back, so a disposed instance cannot be
  // started afresh.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
