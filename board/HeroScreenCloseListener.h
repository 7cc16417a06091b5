#pragma once

#include "engine/di/Deps.h"
#include "ui/IScreenCloseListener.h"

// Clears a card view the hero token was left in once a screen closes and the HUD is back on the board.
class HeroScreenCloseListener final : public IScreenCloseListener {
 public:
  using Interfaces = engine::di::Implements<IScreenCloseListener>;
  void OnScreenClosed() override;
};
