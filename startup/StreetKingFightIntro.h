#pragma once

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "features/streetking/IFightIntroSignal.h"

class Game;

// The game root's fight intros, as the street-king league hears them: its own event, fed by the game root
// in use when it is asked for.
class StreetKingFightIntro final : public IFightIntroSignal {
 public:
  using Interfaces = engine::di::Implements<IFightIntroSignal>;

  ~StreetKingFightIntro() override;
  engine::Event<>* FightIntroStarted() override;

 private:
  engine::Event<> _started;
  engine::Ref<Game> _hooked;
  engine::SubscriptionToken _token = 0;
};
