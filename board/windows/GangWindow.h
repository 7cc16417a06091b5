#pragma once

#include "ui/UIScreen.h"

// The gang window: the hero token views a card while it is open; its close lets the token check its state.
class GangWindow : public UIWindow<WindowData> {
 protected:
  void OnShow() override;
};

// The battle mini-game's screen, without content of its own.
class BattleMiniGameWindow : public UIScreen {};

// The raid mini-game's screen, without content of its own.
class RaidMiniGameWindow : public UIScreen {};
