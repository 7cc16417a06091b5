/*
 * Waits in a coroutine until the HUD singleton exists, then makes its three stat buttons
 * interactable and binds a tooltip request to each. Initialize starts the wait and returns;
 * InitializeAsync sees it through and calls BindHud, whose handlers are kept in _disposable. The
 * wait and the handlers hold the controller only weakly, so neither prolongs its life. Dispose,
 * which the destructor also runs, sets the flag that ends a pending wait and releases the
 * bindings.
 */
#include "hud/tooltips/TooltipHUDController.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "hud/GameUI.h"
#include "player/IAuthorityController.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/ITooltipController.h"

TooltipHUDController::TooltipHUDController(std::shared_ptr<ITooltipController> tooltipController,
                                           std::shared_ptr<IAuthorityController> authority)
    : _tooltipController(std::move(tooltipController)), _authority(std::move(authority)) {}

TooltipHUDController::~TooltipHUDController() { Dispose(); }

void TooltipHUDController::Initialize() {
  // Needs a shared_ptr that already owns the controller: otherwise weak_from_this is empty, the
  // wait ends at once and nothing is bound.
  engine::Task<> flow = InitializeAsync(weak_from_this());
  flow.Forget();
}

engine::Task<> TooltipHUDController::InitializeAsync(std::weak_ptr<TooltipHUDController> weak) {
  try {
    std::function<bool()> hudExists = [weak] {
      const auto self = weak.lock();
      // A destroyed or disposed controller also counts as found, so its wait ends even if no HUD
      // ever appears.
      return !self || self->_disposed || GameUI::inst();
    };
    engine::Wait found = engine::WaitUntil(hudExists);
    co_await found;
    // The wait ends for any of three reasons, so the controller is checked again before it is
    // used.
    if (const auto self = weak.lock(); self && !self->_disposed) self->BindHud();
  } catch (...) {
    // The task was forgotten and has no awaiter, so a failure is logged here.
    engine::Log::Exception(std::current_exception());
  }
}

void TooltipHUDController::BindHud() {
  GameUI* hud = GameUI::inst();
  if (!hud || !_tooltipController) return;
  const std::weak_ptr<TooltipHUDController> weak = weak_from_this();
  if (hud->AuthorityButton) hud->AuthorityButton->SetInteractable(true);
  if (hud->AuthorityButton)
    hud->AuthorityButton->BindClick(
        [weak] {
          const auto self = weak.lock();
          if (!self) return;
          // The authority controller is optional; without it the tooltip is requested with no
          // value for its text. The value is read at the tap, not at binding.
          if (self->_authority)
            self->_tooltipController->Show(EPlaceHolder::Authority, std::nullopt,
                                           {engine::Value(self->_authority->Authority())});
          else
            self->_tooltipController->Show(EPlaceHolder::Authority, std::nullopt);
        },
        _disposable);
  if (hud->PowerButton) hud->PowerButton->SetInteractable(true);
  if (hud->PowerButton)
    hud->PowerButton->BindClick(
        [weak] {
          if (const auto self = weak.lock()) self->_tooltipController->Show(EPlaceHolder::Power, std::nullopt);
        },
        _disposable);
  if (hud->EnergyLimitButton) hud->EnergyLimitButton->SetInteractable(true);
  if (hud->EnergyLimitButton)
    hud->EnergyLimitButton->BindClick(
        [weak] {
          if (const auto self = weak.lock()) self->_tooltipController->Show(EPlaceHolder::Energy, std::nullopt);
        },
        _disposable);
}

void TooltipHUDController::Dispose() {
  _disposed = true;
  _disposable.Dispose();
}
