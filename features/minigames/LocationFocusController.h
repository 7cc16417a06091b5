#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/minigames/ILocationFocusController.h"

class IBoardHud;
class IGameCamera;

// The HUD's mini-games state with the board's focus hidden (the wheel keeps the board in view behind it),
// and back: the board's focus restored, then the HUD's board state.
class LocationFocusController final : public ILocationFocusController {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IBoardHud>>;
  using Interfaces = engine::di::Implements<ILocationFocusController>;

  // `camera` finds the board camera at each call; the scene's one when not given.
  explicit LocationFocusController(engine::di::Lazy<IBoardHud> hud, IGameCamera* (*camera)() = nullptr);

  void FocusToMinigame(EMinigameType minigameType) override;
  void FocusToVovurido() override;

  // The games that keep the board camera as it is.
  static bool KeepsCamera(EMinigameType minigameType) { return minigameType == EMinigameType::FortuneWheel; }

 private:
  IGameCamera* Camera() const;

  engine::di::Lazy<IBoardHud> _hud;
  IGameCamera* (*_camera)() = nullptr;
};
