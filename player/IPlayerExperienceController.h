#pragma once

#include <cstdint>

#include "engine/Event.h"

// The player's experience points; the level is derived from them by the hero controller.
class IPlayerExperienceController {
 public:
  virtual ~IPlayerExperienceController() = default;
  // (old, new) after every change, also an unchanged one.
  virtual engine::Event<std::int32_t, std::int32_t>& OnExperienceChangedEvent() = 0;
  // The new level, after a gain that raised it.
  virtual engine::Event<std::int32_t>& PlayerLevelChanged() = 0;
  virtual std::int32_t Experience() const = 0;
  // Adds the value (negative or 0 too), publishes a collect play event of experience with it and, when
  // the level rose, grants the final level's rewards once and announces it.
  virtual void AddExperience(std::int32_t value) = 0;
  // Sets the experience without any level handling.
  virtual void SetExperience(std::int32_t value) = 0;
};
