#pragma once

#include "engine/di/Deps.h"
#include "features/raids/IRaidFightHudView.h"

// The fight HUD view of the loaded fight screen, read anew on every call.
class RaidFightHudView final : public IRaidFightHudView {
 public:
  using Interfaces = engine::di::Implements<IRaidFightHudView>;
  void UpdatePlayerData() override;
  void SetUpSpeedButtons() override;
  void SetDromakSelected(std::int32_t id, bool selected) override;
};
