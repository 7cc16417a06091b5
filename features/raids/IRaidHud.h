#pragma once

#include <optional>

#include "ui/EGameUIState.h"

class RaidButtonView;

// What the raid reads and asks of the board's HUD and game root, which stand above the raid: the HUD binds it.
class IRaidHud {
 public:
  virtual ~IRaidHud() = default;
  // The board HUD exists.
  virtual bool HudExists() const = 0;
  // The game root is loaded and ready.
  virtual bool IsGameReady() const = 0;
  // The HUD's raid button view; null without a HUD or a view.
  virtual RaidButtonView* GetRaidButtonView() const = 0;
  // The HUD's state; none without a HUD.
  virtual std::optional<EGameUIState> State() const = 0;
  // Switches the HUD's state; nothing without a HUD.
  virtual void SetState(EGameUIState state) = 0;
  // The game root and its hero exist, the hero is idle (not throwing, moving or viewing a card) and no
  // special dice mechanic runs on the board.
  virtual bool CanOpenRaid() const = 0;
};
