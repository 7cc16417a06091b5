/*
 * Opens the granny's window on demand and ties it to the board HUD. ShowAsync goes through the
 * demand loader to OpenAsync, which loads and subscribes to the window once, switches the HUD to
 * its tile state and shows the window. The window's events then lead back here: closing restores
 * the HUD state, and the delayed throw request starts the dice.
 */
#include "board/granny/GrannyWindowController.h"

#include <utility>

#include "board/IBoardHud.h"
#include "core/ServiceLocator.h"
#include "engine/task/Task.h"

GrannyWindowController::GrannyWindowController(std::shared_ptr<IViewProvider> viewProvider,
                                               std::shared_ptr<IPlayerStatsStorage> playerStats,
                                               std::shared_ptr<IDemandLoader> demandLoader)
    : _viewProvider(std::move(viewProvider)),
      _playerStats(std::move(playerStats)),
      _demandLoader(std::move(demandLoader)) {}

engine::Task<> GrannyWindowController::ShowAsync() {
  // Held weakly so that a pending load does not keep the controller alive; if it has gone by then,
  // the callback finishes without opening anything.
  std::weak_ptr<GrannyWindowController> weak = weak_from_this();
  engine::Task<> open = _demandLoader->OpenGuardedAsync({GrannyLabel}, [weak]() -> engine::Task<> {
    if (auto self = weak.lock()) return OpenAsync(std::move(self));
    return engine::CompletedTask();
  });
  co_await open;
}

// Takes shared ownership, so the controller outlives the wait for the view.
engine::Task<> GrannyWindowController::OpenAsync(std::shared_ptr<GrannyWindowController> self) {
  if (!self->_view) {
    engine::Task<GrannyWindow*> load = self->_viewProvider->GetAsync<GrannyWindow>();
    GrannyWindow* view = co_await load;
    self->_view = view;
    // Once per loaded window: a later show finds it and subscribes nothing again.
    if (view) {
      std::weak_ptr<GrannyWindowController> weak = self;
      view->ThrowDiceRequested.Subscribe([weak] {
        if (auto controller = weak.lock()) controller->OnThrowDiceRequested();
      });
      view->Closed.Subscribe([weak] {
        if (auto controller = weak.lock()) controller->OnClosed();
      });
    }
  }
  // Without a window the HUD state and the first-visit mark stay untouched.
  if (!self->_view) co_return;

  bool showFirstTimeTooltip = false;
  // The mark is written before showing, so the tooltip is asked for once: a stat of 0 becomes 1
  // and gives true, later visits read 1 and give false.
  if (self->_playerStats && self->_playerStats->GetStat(EPlayerStatInt::GrannyWindowWasShowedOnce) == 0) {
    self->_playerStats->SetStat(EPlayerStatInt::GrannyWindowWasShowedOnce, 1);
    showFirstTimeTooltip = true;
  }
  if (const auto hud = LocatedService<IBoardHud>()) hud->SetGameUIState(EGameUIState::Tile);
  self->_view->Show(showFirstTimeTooltip);
}

// The HUD is not reset here but in OnClosed, which also covers the hide caused by a throw click.
void GrannyWindowController::Hide() {
  if (_view) _view->Hide();
}

// Follows OnClosed by the window's delay, so the HUD has already left the tile state when the
// throw begins.
void GrannyWindowController::OnThrowDiceRequested() {
  if (const auto hud = LocatedService<IBoardHud>()) hud->InvokeThrowDiceAction();
}

void GrannyWindowController::OnClosed() {
  if (const auto hud = LocatedService<IBoardHud>()) hud->SetGameUIState(EGameUIState::Vovurido);
}
