#pragma once

#include <cstdint>

// The player's experience points.
class IPlayerExperienceController {
 public:
  virtual ~IPlayerExperienceController() = default;
  virtual std::int32_t Experience() const = 0;
  // Adds the value (negative or 0 too) and publishes a collect play event of experience with it.
  virtual void AddExperience(std::int32_t value) = 0;
};
