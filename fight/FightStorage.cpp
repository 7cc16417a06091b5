/*
 * Reads are answered from the stored model or a shared default one, while a write first creates
 * the model if needed. The setters store first and notify after, so that listeners which read back
 * see the new value.
 */
#include "fight/FightStorage.h"

#include <utility>

const FightModel& FightStorage::Read() const {
  static const FightModel kNew;
  return Model ? *Model : kNew;
}

FightModel& FightStorage::Edit() {
  if (!Model) Model = std::make_shared<FightModel>();
  return *Model;
}

void FightStorage::SetNextLapCount(std::int32_t lap) {
  Edit().NextLapCount = lap;
  InvokeOnChange(*this);
}

// Keeps a copy, so a later change to the caller's object does not reach the save; null clears the
// stored boss.
void FightStorage::SetBossFightData(std::shared_ptr<const MobInfo> data) {
  Edit().GeneratedBossFightData = data ? std::make_shared<MobInfo>(*data) : nullptr;
  InvokeOnChange(*this);
}

void FightStorage::SetNextMobPower(std::int32_t value) {
  Edit().NextMobPower = value;
  InvokeOnChange(*this);
  if (_onNextMobPowerChanged.HasSubscribers()) _onNextMobPowerChanged.Raise(Read().NextMobPower);
}

void FightStorage::SetLostFightsStreak(std::int32_t value) {
  Edit().LostFightsStreak = value;
  InvokeOnChange(*this);
  if (_onLostFightsStreakChanged.HasSubscribers()) _onLostFightsStreakChanged.Raise(Read().LostFightsStreak);
}

// Raises both events without comparing old and new values.
void FightStorage::OnModelChanged() {
  if (_onNextMobPowerChanged.HasSubscribers()) _onNextMobPowerChanged.Raise(Read().NextMobPower);
  if (_onLostFightsStreakChanged.HasSubscribers()) _onLostFightsStreakChanged.Raise(Read().LostFightsStreak);
}

void FightStorage::Dispose() {
  AbstractPlayerDataStorage::Dispose();
  _onNextMobPowerChanged.Clear();
  _onLostFightsStreakChanged.Clear();
}
