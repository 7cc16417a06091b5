#pragma once

#include <optional>

#include "engine/di/Deps.h"
#include "features/raids/IRaidHud.h"

// The HUD's side of the raid's entry: each call reads the live HUD (GameUI) and game root, and answers empty
// while there is none.
class HudRaidEntry final : public IRaidHud {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IRaidHud>;

  bool HudExists() const override;
  bool IsGameReady() const override;
  ::RaidButtonView* GetRaidButtonView() const override;
  std::optional<EGameUIState> State() const override;
  void SetState(EGameUIState state) override;
  bool CanOpenRaid() const override;
};
