/*
 * Passes each HUD state on to the board's HUD, looked up again at every call.
 */
#include "features/passes/PassHudState.h"

#include "board/IBoardHud.h"

void PassHudState::SetGameUIState(EGameUIState state) {
  if (const auto hud = _hud.Value()) hud->SetGameUIState(state);
}
