#pragma once

#include "engine/di/Deps.h"
#include "features/passes/IPassHudState.h"

class IBoardHud;

// Switches the HUD's state through the board's link to it; nothing while there is no HUD.
class PassHudState final : public IPassHudState {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IBoardHud>>;
  using Interfaces = engine::di::Implements<IPassHudState>;

  explicit PassHudState(engine::di::Lazy<IBoardHud> hud) : _hud(std::move(hud)) {}
  void SetGameUIState(EGameUIState state) override;

 private:
  engine::di::Lazy<IBoardHud> _hud;
};
