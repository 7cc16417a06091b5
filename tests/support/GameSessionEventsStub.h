#pragma once

#include <cstdint>

#include "board/analytics/IGameSessionEvents.h"
#include "engine/scene/Component.h"

namespace testing_support {

// The game object's session facts, raised by a test: add it to a scene object and the services that look
// for the game find it.
class GameSessionEventsStub final : public engine::Component, public IGameSessionEvents {
 public:
  engine::Event<>& MapChangingBegunEvent() override { return mapChangingBegun; }
  engine::Event<>& NewSessionStartedEvent() override { return newSessionStarted; }
  engine::Event<const Analytics::Data::EnergyDetails&>& NewSessionEnergyEvent() override { return newSessionEnergy; }
  engine::Event<>& LapCompletedEvent() override { return lapCompleted; }
  engine::Event<std::int32_t>& InitialBundlesLoadedEvent() override { return initialBundlesLoaded; }

  engine::Event<> mapChangingBegun;
  engine::Event<> newSessionStarted;
  engine::Event<const Analytics::Data::EnergyDetails&> newSessionEnergy;
  engine::Event<> lapCompleted;
  engine::Event<std::int32_t> initialBundlesLoaded;
};

}  // namespace testing_support
