/*
 * Reads and changes the saved district progress and tells listeners which district is current.
 * Getters go through Read, which never creates a model; setters go through Edit, which does, and
 * then call InvokeOnChange. A district change reaches listeners either directly from
 * SetDistrictIndex or, when the whole model was replaced, through AnnounceReplacedDistrict;
 * _announcedDistrict ties the two paths together.
 */
#include "worldmap/districts/DistrictsStorage.h"

#include <algorithm>
#include <memory>

const DistrictsModel& DistrictsStorage::Read() const {
  // Static because Read returns a reference, which has to outlive the call.
  static const DistrictsModel kNew;
  return Model ? *Model : kNew;
}

DistrictsModel& DistrictsStorage::Edit() {
  if (!Model) Model = std::make_shared<DistrictsModel>();
  return *Model;
}

void DistrictsStorage::SetReadyEnterNewDistinct(bool value) {
  Edit().ReadyEnterNewDistinct = value;
  InvokeOnChange();
}

void DistrictsStorage::SetReadyToStartBossFight(bool value) {
  Edit().ReadyToStartBossFight = value;
  InvokeOnChange();
}

void DistrictsStorage::SetHeroTile(std::int32_t districtIndex, std::int32_t tileNumber) {
  Edit().HeroTile[districtIndex] = tileNumber;
  InvokeOnChange();
}

bool DistrictsStorage::TryGetHeroTile(std::int32_t districtIndex, std::int32_t& tileNumber) const {
  const auto& tiles = Read().HeroTile;
  const auto found = tiles.find(districtIndex);
  // A miss also writes 0, so only the returned bool tells a hero on tile 0 from no entry.
  tileNumber = found == tiles.end() ? 0 : found->second;
  return found != tiles.end();
}

void DistrictsStorage::SetTargetHeroTile(std::int32_t districtIndex, std::int32_t tileNumber) {
  Edit().TargetHeroTile[districtIndex] = tileNumber;
  InvokeOnChange();
}

bool DistrictsStorage::TryGetTargetHeroTile(std::int32_t districtIndex, std::int32_t& tileNumber) const {
  const auto& tiles = Read().TargetHeroTile;
  const auto found = tiles.find(districtIndex);
  tileNumber = found == tiles.end() ? 0 : found->second;
  return found != tiles.end();
}

void DistrictsStorage::ClearTargetHeroTile(std::int32_t districtIndex) {
  Edit().TargetHeroTile.erase(districtIndex);
  InvokeOnChange();
}

void DistrictsStorage::SetLastUnlockedMap(std::int32_t districtIndex) {
  Edit().LastUnlockedDistrict = districtIndex;
  InvokeOnChange();
}

void DistrictsStorage::UnlockNewDistrict(std::int32_t districtIndex) {
  // Keeps the list free of duplicates and reports no change when nothing changed.
  if (IsDistrictUnlocked(districtIndex)) return;
  Edit().UnlockedDistricts.push_back(districtIndex);
  InvokeOnChange();
}

bool DistrictsStorage::IsDistrictUnlocked(std::int32_t districtIndex) const {
  const auto& unlocked = Read().UnlockedDistricts;
  return std::find(unlocked.begin(), unlocked.end(), districtIndex) != unlocked.end();
}

void DistrictsStorage::LockAllDistrictsExcept(std::int32_t districtIndex) {
  Edit().UnlockedDistricts.clear();
  // The list is empty by now, so this call cannot return early: it adds the one district and makes
  // the single InvokeOnChange for both steps.
  UnlockNewDistrict(districtIndex);
}

void DistrictsStorage::SetDistrictIndex(std::int32_t districtIndex) {
  Edit().DistrictIndex = districtIndex;
  InvokeOnChange();
  // Set before the emit, so a model update raised by a listener does not announce the same
  // district again. The emit itself is unconditional, even for an unchanged index.
  _announcedDistrict = districtIndex;
  _onDistrictChanged.OnNext(districtIndex);
}

void DistrictsStorage::NotifyModelUpdated() {
  // District listeners hear of the new index before the general model update goes out.
  AnnounceReplacedDistrict();
  AbstractPlayerDataStorage::NotifyModelUpdated();
}

void DistrictsStorage::OnModelChanged() {
  AnnounceReplacedDistrict();
}

void DistrictsStorage::AnnounceReplacedDistrict() {
  const std::int32_t district = Read().DistrictIndex;
  // With 2 announced last, a replaced model holding 2 stays silent, while one holding 5 emits 5
  // once.
  if (district == _announcedDistrict) return;
  _announcedDistrict = district;
  _onDistrictChanged.OnNext(district);
}
