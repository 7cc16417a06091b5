/*
 * Gives access to the hero's character, name and avatar, with an event for each field so that a
 * listener can follow just the one it needs. The getters go through Read and the setters through
 * Edit, which keeps the case of an absent model in those two methods. A change of the whole model
 * is passed on through the same four events.
 */
#pragma once

#include <cstdint>
#include <string>

#include "board/HeroModel.h"
#include "board/IHeroStorage.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the hero model. Before the first load it answers (and fills) a new model.
class HeroStorage final : public AbstractPlayerDataStorage<HeroModel>, public IHeroStorage {
 public:
  using Interfaces = engine::di::Implements<IHeroStorage, IPlayerDataStorage, engine::IDisposable>;

  // The base name is needed here: an unqualified call would call this method again without end.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  engine::Event<std::int32_t>& OnHeroCharacterChanged() override { return _onHeroCharacterChanged; }
  engine::Event<const std::string&>& OnHeroNameChanged() override { return _onHeroNameChanged; }
  engine::Event<bool>& OnCustomNameChanged() override { return _onCustomNameChanged; }
  engine::Event<std::int32_t>& OnHeroAvatarChanged() override { return _onHeroAvatarChanged; }

  std::int32_t HeroCharacter() const override { return Read().HeroCharacter; }
  // Refers to the stored text, so a caller that needs the old name after SetHeroName must copy it.
  const std::string& HeroName() const override { return Read().HeroName; }
  bool IsCustomName() const override { return Read().IsCustomName; }
  std::int32_t HeroAvatar() const override { return Read().HeroAvatar; }
  void SetHeroCharacter(std::int32_t value) override;
  void SetHeroName(const std::string& value) override;
  void SetCustomName(bool value) override;
  void SetHeroAvatar(std::int32_t value) override;

  // Drops the base events' handlers and those of the four change events.
  void Dispose() override;

 protected:
  void OnModelChanged() override;

 private:
  const HeroModel& Read() const;
  // Creates the model if there is none, so a setter works before any load.
  HeroModel& Edit();

  engine::Event<std::int32_t> _onHeroCharacterChanged;
  engine::Event<const std::string&> _onHeroNameChanged;
  engine::Event<bool> _onCustomNameChanged;
  engine::Event<std::int32_t> _onHeroAvatarChanged;
};
