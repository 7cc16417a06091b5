/*
 * Keeps the board's raid button in step with the raid status and leads the player to the launch
 * screen, either from a tap on the button or through a one-time banner. Initialize subscribes to
 * both sources, then starts a coroutine that waits for the game to be ready before the first
 * button update. After that, status changes redraw the button, and the first one that brings a
 * raid while it is still awaited sets off the banner and the button's tooltip. The coroutines run
 * detached, so each holds its own copy of the shared life flag and checks it after waiting.
 */
#include "features/raids/RaidHudController.h"

#include <functional>
#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/raids/IRaidButtonController.h"
#include "features/raids/IRaidHud.h"
#include "features/raids/IRaidLaunchScreenController.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/IRaidSystemController.h"
#include "features/raids/IRaidTooltipController.h"
#include "features/raids/RaidAnnouncement.h"
#include "goals/IAnnouncementManager.h"

RaidHudController::RaidHudController(std::shared_ptr<IRaidSystemController> raidSystemController,
                                     std::shared_ptr<IRaidLaunchScreenController> launchScreenController,
                                     std::shared_ptr<IRaidTooltipController> tooltipController,
                                     std::shared_ptr<IRaidStorage> raidStorage,
                                     std::shared_ptr<IRaidButtonController> buttonController,
                                     std::shared_ptr<IRaidHud> hud,
                                     std::shared_ptr<IAnnouncementManager> announcementManager)
    : _raidSystemController(std::move(raidSystemController)),
      _launchScreenController(std::move(launchScreenController)),
      _tooltipController(std::move(tooltipController)),
      _raidStorage(std::move(raidStorage)),
      _buttonController(std::move(buttonController)),
      _hud(std::move(hud)),
      _announcementManager(std::move(announcementManager)) {}

RaidHudController::~RaidHudController() { Dispose(); }

void RaidHudController::Initialize() {
  // A second call would subscribe twice and start a second wait, so it returns at once.
  if (_subscribed) return;
  _subscribed = true;
  if (_raidSystemController) _raidSystemController->OnStatusChanged().Subscribe(this, &RaidHudController::OnStatusChanged);
  if (_buttonController) _buttonController->OnButtonClicked().Subscribe(this, &RaidHudController::OpenLaunchScreen);
  engine::Task<> starting = Start();
  starting.Forget();
}

void RaidHudController::Dispose() {
  // Dispose runs from the destructor as well as on request; this flag lets a repeated call skip
  // the unsubscribing.
  if (_subscribed) {
    if (_raidSystemController) _raidSystemController->OnStatusChanged().UnsubscribeAll(this);
    if (_buttonController) _buttonController->OnButtonClicked().UnsubscribeAll(this);
  }
  _subscribed = false;
  *_alive = false;
}

engine::Task<> RaidHudController::Start() {
  auto alive = _alive;
  // Turns true on disposal too, so the wait ends instead of polling on; the check after it tells
  // the two cases apart.
  std::function<bool()> gameReady = [this, alive] { return !*alive || (_hud && _hud->IsGameReady()); };
  engine::Wait waitGame = engine::WaitUntil(gameReady);
  co_await waitGame;
  if (!*alive) co_return;
  if (_buttonController && _raidSystemController) {
    // The callback can outlive this controller, so it holds the raid system weakly and gives a
    // default span once the system is gone.
    std::weak_ptr<IRaidSystemController> system = _raidSystemController;
    _buttonController->SetTimerProvider([system] {
      const auto live = system.lock();
      return live ? live->GetTimeUntilRefresh() : engine::TimeSpan();
    });
  }
  UpdateButton();
  // Set only after the game is ready; until then a status change updates the button but announces
  // nothing.
  if (_raidStorage && !_raidStorage->IsFirstRaidCreated()) _isWaitingForFirstRaid = true;
}

void RaidHudController::UpdateButton() {
  if (!_buttonController || !_raidSystemController) return;
  switch (_raidSystemController->Status()) {
    case ERaidStatus::NotCreated:
      _buttonController->SetVisible(false);
      break;
    case ERaidStatus::NotStarted:
    case ERaidStatus::InProgress:
      _buttonController->SetVisible(true);
      _buttonController->SetActiveState(true);
      break;
    case ERaidStatus::Completed:
      _buttonController->SetVisible(true);
      _buttonController->SetActiveState(false);
      break;
  }
}

void RaidHudController::OnStatusChanged() {
  UpdateButton();
  if (!_isWaitingForFirstRaid || !_raidSystemController || _raidSystemController->Status() == ERaidStatus::NotCreated)
    return;
  // Cleared before the announcement starts, so a later change, such as NotStarted to InProgress,
  // cannot start a second one.
  _isWaitingForFirstRaid = false;
  engine::Task<> announcing = AnnounceFirstRaid();
  announcing.Forget();
  engine::Task<> hint = ShowHudTooltipSoon();
  hint.Forget();
}

void RaidHudController::OpenLaunchScreen() {
  if (!_launchScreenController) return;
  engine::Task<bool> showing = _launchScreenController->TryShow();
  showing.Forget();
}

engine::Task<> RaidHudController::AnnounceFirstRaid() {
  auto alive = _alive;
  // Readiness alone is not enough: a first raid created while another UI state is showing has its
  // banner held back until the state is Vovurido.
  std::function<bool()> onBoard = [this, alive] {
    return !*alive || (_hud && _hud->IsGameReady() && _hud->State() == EGameUIState::Vovurido);
  };
  engine::Wait waitBoard = engine::WaitUntil(onBoard);
  co_await waitBoard;
  if (!*alive) co_return;
  if (!_announcementManager) {
    // Without a banner the first raid stays unannounced, so it is announced once a banner exists.
    engine::Log::Info("[RaidHudController] No announcement manager: the first raid's banner is skipped");
    co_return;
  }
  std::weak_ptr<IRaidLaunchScreenController> launch = _launchScreenController;
  std::function<void()> open = [launch] {
    if (const auto live = launch.lock()) {
      engine::Task<bool> showing = live->TryShow();
      showing.Forget();
    }
  };
  _announcementManager->ShowAnnouncement(std::make_shared<RaidAnnouncement>(std::move(open)));
  // Saved only after the banner has been handed over, so a controller disposed during the wait
  // leaves the flag unset and the next start waits for the first raid again.
  if (_raidStorage) _raidStorage->SetIsFirstRaidCreated(true);
}

engine::Task<> RaidHudController::ShowHudTooltipSoon() {
  auto alive = _alive;
  // A short pause separates the tooltip from the status change that has just made the button
  // visible.
  engine::Wait soon = engine::Delay(100);
  co_await soon;
  if (*alive && _tooltipController) _tooltipController->ShowHudButtonTooltip();
}
