/*
 * Waits until the game is ready, then connects the kiosk window's two tooltip buttons to the
 * tooltip controller. The wait and the click handlers hold the controller only weakly, so neither
 * keeps it alive, and disposing it ends both.
 */
#include "hud/tooltips/KioskTooltipController.h"

#include <exception>
#include <functional>
#include <utility>

#include "board/Game.h"
#include "board/windows/KioskWindow.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "hud/GameUI.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/ITooltipController.h"

KioskTooltipController::KioskTooltipController(std::shared_ptr<ITooltipController> tooltipController)
    : _tooltipController(std::move(tooltipController)) {}

KioskTooltipController::~KioskTooltipController() { Dispose(); }

// The object must already be owned by a shared_ptr, or weak_from_this yields an empty pointer and
// the flow ends without binding.
void KioskTooltipController::Initialize() {
  engine::Task<> flow = InitializeAsync(weak_from_this());
  flow.Forget();
}

engine::Task<> KioskTooltipController::InitializeAsync(std::weak_ptr<KioskTooltipController> weak) {
  try {
    // Also true once the controller is gone or disposed, so the wait ends even if the game never
    // becomes ready.
    std::function<bool()> gameReady = [weak] {
      const auto self = weak.lock();
      return !self || self->_disposed || (Game::inst && Game::inst->IsReady());
    };
    engine::Wait ready = engine::WaitUntil(gameReady);
    co_await ready;
    // The wait may have ended for either reason, so the state is checked again before binding.
    if (const auto self = weak.lock(); self && !self->_disposed) self->BindKioskWindow();
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

void KioskTooltipController::BindKioskWindow() {
  GameUI* hud = GameUI::inst();
  // Null when there is no window or it is of another type.
  auto* window = hud ? dynamic_cast<KioskWindow*>(hud->kioskWindow.get()) : nullptr;
  if (!window || !_tooltipController) return;
  const std::weak_ptr<KioskTooltipController> weak = weak_from_this();
  if (window->TooltipTurnoverButton)
    window->TooltipTurnoverButton->BindClick(
        [weak] {
          if (const auto self = weak.lock())
            self->_tooltipController->Show(EPlaceHolder::TurnoverTooltip, std::nullopt);
        },
        _disposable);
  if (window->TooltipCapacityButton)
    window->TooltipCapacityButton->BindClick(
        [weak] {
          if (const auto self = weak.lock())
            self->_tooltipController->Show(EPlaceHolder::CapacityTooltip, std::nullopt);
        },
        _disposable);
}

// Runs again from the destructor after an explicit call. The flag stops a pending wait from
// binding later.
void KioskTooltipController::Dispose() {
  _disposed = true;
  _disposable.Dispose();
}
