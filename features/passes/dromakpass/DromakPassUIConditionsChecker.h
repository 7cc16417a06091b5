/*
 * Decides from the HUD's present state whether the pass button's hints may appear, asking again at
 * each call and storing no answer.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/passes/dromakpass/IDromakPassUIConditionsChecker.h"
#include "ui/IHudState.h"

// Both answers hold while the board HUD exists and shows the board.
class DromakPassUIConditionsChecker final : public IDromakPassUIConditionsChecker {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IHudState>>;
  using Interfaces = engine::di::Implements<IDromakPassUIConditionsChecker>;

  explicit DromakPassUIConditionsChecker(engine::di::Lazy<IHudState> hud) : _hud(std::move(hud)) {}

  bool CanShowButtonTooltip() const override {
    const auto& hud = _hud.Value();
    // The order matters: the pointer is tested before it is used, and the state is asked only of
    // an existing HUD.
    return hud && hud->HudExists() && hud->IsState(EGameUIState::Vovurido);
  }
  bool CanShowTutorial() const override { return CanShowButtonTooltip(); }

 private:
  engine::di::Lazy<IHudState> _hud;
};
