#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/rx/Observable.h"

// The player's district progress: the current district, the hero's tile and a pending move target per
// district, the districts that may be entered now, the highest unlocked one and two readiness flags. It
// checks no index: callers bound them by the districts they know. Every write queues a save.
class IDistrictsStorage {
 public:
  virtual ~IDistrictsStorage() = default;

  // Emits the index on every SetDistrictIndex (also an unchanged one), synchronously; and once when a
  // replaced model names another district than the one announced last.
  virtual engine::rx::Observable<std::int32_t> OnDistrictChanged() const = 0;
  // Raised when a loaded or restored model replaces the current one.
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual std::int32_t DistrictIndex() const = 0;
  virtual std::int32_t LastUnlockedDistrict() const = 0;
  // The current district is finished and the next one may be entered; the setter saves on every call.
  virtual bool ReadyEnterNewDistinct() const = 0;
  virtual void SetReadyEnterNewDistinct(bool value) = 0;
  // The current district's boss fight is unlocked and not yet won; the setter saves on every call.
  virtual bool ReadyToStartBossFight() const = 0;
  virtual void SetReadyToStartBossFight(bool value) = 0;
  virtual void SetHeroTile(std::int32_t districtIndex, std::int32_t tileNumber) = 0;
  // False and 0 when the district has no entry.
  virtual bool TryGetHeroTile(std::int32_t districtIndex, std::int32_t& tileNumber) const = 0;
  virtual void SetTargetHeroTile(std::int32_t districtIndex, std::int32_t tileNumber) = 0;
  virtual bool TryGetTargetHeroTile(std::int32_t districtIndex, std::int32_t& tileNumber) const = 0;
  // Saves also when the district had no target.
  virtual void ClearTargetHeroTile(std::int32_t districtIndex) = 0;
  virtual void SetLastUnlockedMap(std::int32_t districtIndex) = 0;
  // Nothing, not even a save, when the district is already listed.
  virtual void UnlockNewDistrict(std::int32_t districtIndex) = 0;
  virtual bool IsDistrictUnlocked(std::int32_t districtIndex) const = 0;
  // Leaves exactly that district listed, and saves.
  virtual void LockAllDistrictsExcept(std::int32_t districtIndex) = 0;
  // Stores the index, saves, then emits it on OnDistrictChanged.
  virtual void SetDistrictIndex(std::int32_t districtIndex) = 0;
};
