#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/rx/Subject.h"
#include "worldmap/districts/IDistrictsStorage.h"

// The districts' save as a test sets it: the current district (also the last unlocked one), whether the
// boss waits, and a district change told to `changed`; every district unlocked, no hero tiles kept.
class DistrictsStorageStub final : public IDistrictsStorage {
 public:
  std::int32_t index = 0;
  bool bossReady = false;
  engine::rx::Subject<std::int32_t> changed;
  engine::Event<> updated;

  engine::rx::Observable<std::int32_t> OnDistrictChanged() const override { return changed.AsObservable(); }
  engine::Event<>& OnModelUpdated() override { return updated; }
  std::int32_t DistrictIndex() const override { return index; }
  std::int32_t LastUnlockedDistrict() const override { return index; }
  bool ReadyEnterNewDistinct() const override { return false; }
  void SetReadyEnterNewDistinct(bool) override {}
  bool ReadyToStartBossFight() const override { return bossReady; }
  void SetReadyToStartBossFight(bool ready) override { bossReady = ready; }
  void SetHeroTile(std::int32_t, std::int32_t) override {}
  bool TryGetHeroTile(std::int32_t, std::int32_t&) const override { return false; }
  void SetTargetHeroTile(std::int32_t, std::int32_t) override {}
  bool TryGetTargetHeroTile(std::int32_t, std::int32_t&) const override { return false; }
  void ClearTargetHeroTile(std::int32_t) override {}
  void SetLastUnlockedMap(std::int32_t) override {}
  void UnlockNewDistrict(std::int32_t) override {}
  bool IsDistrictUnlocked(std::int32_t) const override { return true; }
  void LockAllDistrictsExcept(std::int32_t) override {}
  void SetDistrictIndex(std::int32_t district) override {
    index = district;
    changed.OnNext(district);
  }
};
