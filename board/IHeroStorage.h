#pragma once

#include <cstdint>
#include <string>

#include "engine/Event.h"

// The saved hero: chosen character, name and avatar. Each setter stores its value, queues a save and
// raises its own change event, also for an unchanged value; a replaced model raises all four.
class IHeroStorage {
 public:
  virtual ~IHeroStorage() = default;
  // Raised after a loaded or restored model replaced the current one.
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual engine::Event<std::int32_t>& OnHeroCharacterChanged() = 0;
  virtual engine::Event<const std::string&>& OnHeroNameChanged() = 0;
  virtual engine::Event<bool>& OnCustomNameChanged() = 0;
  virtual engine::Event<std::int32_t>& OnHeroAvatarChanged() = 0;
  // -1 while no hero character is chosen.
  virtual std::int32_t HeroCharacter() const = 0;
  virtual const std::string& HeroName() const = 0;
  virtual bool IsCustomName() const = 0;
  // -1 while no avatar is chosen.
  virtual std::int32_t HeroAvatar() const = 0;
  virtual void SetHeroCharacter(std::int32_t value) = 0;
  virtual void SetHeroName(const std::string& value) = 0;
  virtual void SetCustomName(bool value) = 0;
  virtual void SetHeroAvatar(std::int32_t value) = 0;
};
