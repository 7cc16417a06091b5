/*
 * Relays the fight-intro event of the current Game through an event of its own, so subscribers
 * stay attached when the Game is replaced.
 */
#include "startup/StreetKingFightIntro.h"

#include "board/Game.h"

StreetKingFightIntro::~StreetKingFightIntro() {
  if (_hooked && _token) _hooked->FightIntroStarted.Unsubscribe(_token);
}

engine::Event<>* StreetKingFightIntro::FightIntroStarted() {
  if (!Game::inst) return nullptr;
  if (_hooked.get() != Game::inst.get()) {
    // Without this, an old Game that is still alive would keep raising _started too.
    if (_hooked && _token) _hooked->FightIntroStarted.Unsubscribe(_token);
    _hooked = Game::inst;
    _token = _hooked->FightIntroStarted.Subscribe([this](const FightData&) { _started.Raise(); });
  }
  return &_started;
}
