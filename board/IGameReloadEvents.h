#pragma once

#include <functional>
#include <utility>

#include "engine/Event.h"
#include "engine/scene/Object.h"

// The running game's notice that a server profile replaced its saves and the board, the managers and the HUD
// were set up again from the storages. A service that keeps state read from the saves starts over on it.
// The game object implements it; a service finds it in the scene once the game is ready.
class IGameReloadEvents {
 public:
  virtual ~IGameReloadEvents() = default;
  virtual engine::Event<>& GameReloadedEvent() = 0;
};

// One service's subscription to the reload notice, kept across reloads until Release or destruction, so a
// service that starts over on a reload hears the next one too. It reads empty once the game object is gone.
class GameReloadSubscription {
 public:
  GameReloadSubscription() = default;
  ~GameReloadSubscription() { Release(); }
  GameReloadSubscription(const GameReloadSubscription&) = delete;
  GameReloadSubscription& operator=(const GameReloadSubscription&) = delete;

  // Subscribes `handler` to the game's notice unless a subscription is held; false without a game.
  bool Take(IGameReloadEvents* game, std::function<void()> handler) {
    if (_source) return true;
    if (!game) return false;
    _source = engine::Ref<IGameReloadEvents>(game);
    _token = game->GameReloadedEvent().Subscribe(std::move(handler));
    return true;
  }
  void Release() {
    if (_source) _source->GameReloadedEvent().Unsubscribe(_token);
    _source.Reset();
    _token = 0;
  }
  bool IsHeld() const { return static_cast<bool>(_source); }

 private:
  engine::Ref<IGameReloadEvents> _source;
  engine::SubscriptionToken _token = 0;
};
