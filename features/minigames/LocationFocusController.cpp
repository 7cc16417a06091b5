/*
 * Switches the HUD state and the board camera's focus as a pair; when one of them cannot be found
 * it is skipped and the other still changes.
 */
#include "features/minigames/LocationFocusController.h"

#include <utility>

#include "board/IBoardHud.h"
#include "engine/scene/Object.h"
#include "worldmap/camera/IGameCamera.h"

LocationFocusController::LocationFocusController(engine::di::Lazy<IBoardHud> hud, IGameCamera* (*camera)())
    : _hud(std::move(hud)), _camera(camera) {}

IGameCamera* LocationFocusController::Camera() const {
  if (_camera) return _camera();
  return engine::Object::FindObjectOfType<IGameCamera>(true);
}

void LocationFocusController::FocusToMinigame(EMinigameType minigameType) {
  if (const auto hud = _hud.Value()) hud->SetGameUIState(EGameUIState::Minigames);
  // The HUD has already changed state by now, so the wheel skips only the camera step.
  if (KeepsCamera(minigameType)) return;
  if (IGameCamera* camera = Camera()) camera->HideVovuridoFocus();
}

void LocationFocusController::FocusToVovurido() {
  if (IGameCamera* camera = Camera()) camera->FocusVovurido();
  if (const auto hud = _hud.Value()) hud->SetGameUIState(EGameUIState::Vovurido);
}
