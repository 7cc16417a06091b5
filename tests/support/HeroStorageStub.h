/*
 * Stands in for the hero storage with plain public fields, which the getters read and most setters
 * write. Storing and notifying are separate here: a test that needs listeners to react changes the
 * value, then raises the matching event itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "board/IHeroStorage.h"
#include "engine/Event.h"

namespace testing_support {

// The saved hero in memory: the setters store their value and raise nothing; the events are raised by the
// test.
class HeroStorageStub final : public IHeroStorage {
 public:
  // Without an argument the character is -1, the same starting value as the avatar.
  explicit HeroStorageStub(std::int32_t heroCharacter = -1) : character(heroCharacter) {}

  engine::Event<>& OnModelUpdated() override { return updated; }
  engine::Event<std::int32_t>& OnHeroCharacterChanged() override { return characterChanged; }
  engine::Event<const std::string&>& OnHeroNameChanged() override { return nameChanged; }
  engine::Event<bool>& OnCustomNameChanged() override { return customChanged; }
  engine::Event<std::int32_t>& OnHeroAvatarChanged() override { return avatarChanged; }
  std::int32_t HeroCharacter() const override { return character; }
  const std::string& HeroName() const override { return name; }
  // Stays false even after SetCustomName(true), since that setter drops its argument.
  bool IsCustomName() const override { return false; }
  std::int32_t HeroAvatar() const override { return avatar; }
  void SetHeroCharacter(std::int32_t value) override { character = value; }
  void SetHeroName(const std::string& value) override { name = value; }
  void SetCustomName(bool) override {}
  void SetHeroAvatar(std::int32_t value) override { avatar = value; }

  // Declared without an initializer because the constructor sets it.
  std::int32_t character;
  std::int32_t avatar = -1;
  std::string name;
  engine::Event<> updated;
  engine::Event<std::int32_t> characterChanged;
  engine::Event<const std::string&> nameChanged;
  engine::Event<bool> customChanged;
  engine::Event<std::int32_t> avatarChanged;
};

}  // namespace testing_support
