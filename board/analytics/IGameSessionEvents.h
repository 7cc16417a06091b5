#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/scene/Object.h"
#include "platform/AnalyticsDetails.h"

// The running game's own facts that services outside the board report: a district change beginning, a
// new play session, a counted lap and the initial content loaded. The game object implements it; a
// service finds it in the scene once the game is ready and holds it by reference, which empties when the
// game scene goes.
class IGameSessionEvents {
 public:
  virtual ~IGameSessionEvents() = default;
  // A district change begins; the board and the districts storage still describe the district left.
  virtual engine::Event<>& MapChangingBegunEvent() = 0;
  // Once per new play session.
  virtual engine::Event<>& NewSessionStartedEvent() = 0;
  // At a new session's start: the energy earned, then the energy spent in the previous session.
  virtual engine::Event<const Analytics::Data::EnergyDetails&>& NewSessionEnergyEvent() = 0;
  // After a completed lap was counted.
  virtual engine::Event<>& LapCompletedEvent() = 0;
  // The initial content groups loaded, with their load time in milliseconds.
  virtual engine::Event<std::int32_t>& InitialBundlesLoadedEvent() = 0;

  // The game object of the scene; without one an empty reference, after the warning
  // "[<owner>] No game in the scene: its facts are not reported".
  static engine::Ref<IGameSessionEvents> FindInScene(const char* owner);
};
