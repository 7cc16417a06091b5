/*
 * Reads and edits the hero model and announces its changes. Each setter writes the field, calls
 * InvokeOnChange and then raises that field's event, even when the value is the same as before.
 * Handlers therefore find the new value already stored.
 */
#include "board/HeroStorage.h"

#include <memory>

const HeroModel& HeroStorage::Read() const {
  // One shared default model answers reads, so that reading creates nothing.
  static const HeroModel kFresh;
  return Model ? *Model : kFresh;
}

HeroModel& HeroStorage::Edit() {
  if (!Model) Model = std::make_shared<HeroModel>();
  return *Model;
}

void HeroStorage::SetHeroCharacter(std::int32_t value) {
  Edit().HeroCharacter = value;
  InvokeOnChange();
  _onHeroCharacterChanged.Raise(value);
}

void HeroStorage::SetHeroName(const std::string& value) {
  Edit().HeroName = value;
  InvokeOnChange();
  _onHeroNameChanged.Raise(Read().HeroName);
}

void HeroStorage::SetCustomName(bool value) {
  Edit().IsCustomName = value;
  InvokeOnChange();
  _onCustomNameChanged.Raise(value);
}

void HeroStorage::SetHeroAvatar(std::int32_t value) {
  Edit().HeroAvatar = value;
  InvokeOnChange();
  _onHeroAvatarChanged.Raise(value);
}

void HeroStorage::OnModelChanged() {
  // The four events are raised without comparing old and new values, so handlers must accept
  // repeats.
  const HeroModel& model = Read();
  _onHeroCharacterChanged.Raise(model.HeroCharacter);
  _onHeroNameChanged.Raise(model.HeroName);
  _onCustomNameChanged.Raise(model.IsCustomName);
  _onHeroAvatarChanged.Raise(model.HeroAvatar);
}

void HeroStorage::Dispose() {
  AbstractPlayerDataStorage::Dispose();
  _onHeroCharacterChanged.Clear();
  _onHeroNameChanged.Clear();
  _onCustomNameChanged.Clear();
  _onHeroAvatarChanged.Clear();
}
