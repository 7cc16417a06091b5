#pragma once

#include "engine/Event.h"
#include "ui/EGameUIState.h"

// What the gang screen asks of the board, the HUD and the shop, which stand above the characters: the hero
// token's card-viewing state, the HUD's state, the hero's model updates and the shop screen. The app binds it over them; each call
// does nothing while there is no game, hero or HUD.
class IGangScreenHost {
 public:
  virtual ~IGangScreenHost() = default;
  // The hero token remembers its state and enters the card-viewing one.
  virtual void PushHeroViewingCard() = 0;
  // The hero token returns to the state it remembered.
  virtual void RollBackHeroState() = 0;
  virtual void SetHudState(EGameUIState state) = 0;
  // Raised after the hero's save model changed.
  virtual engine::Event<>& OnHeroModelUpdated() = 0;
  // Whether the shop screen can be opened, and opening it.
  virtual bool CanOpenShop() const = 0;
  virtual void OpenShop() = 0;
};
