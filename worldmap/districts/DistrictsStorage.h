#pragma once

#include <cstdint>

#include "economy/currency/ICurrentDistrict.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "worldmap/districts/DistrictsModel.h"
#include "worldmap/districts/IDistrictsStorage.h"

// Keeps the saved district progress; before the first load it answers a new model's values. It is the goods
// catalogue's current district too.
class DistrictsStorage final : public AbstractPlayerDataStorage<DistrictsModel>,
                               public IDistrictsStorage,
                               public ICurrentDistrict {
 public:
  using Interfaces =
      engine::di::Implements<IDistrictsStorage, ICurrentDistrict, IPlayerDataStorage, engine::IDisposable>;

  engine::rx::Observable<std::int32_t> OnDistrictChanged() const override {
    return _onDistrictChanged.AsObservable();
  }
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  std::int32_t DistrictIndex() const override { return Read().DistrictIndex; }
  std::int32_t LastUnlockedDistrict() const override { return Read().LastUnlockedDistrict; }
  bool ReadyEnterNewDistinct() const override { return Read().ReadyEnterNewDistinct; }
  void SetReadyEnterNewDistinct(bool value) override;
  bool ReadyToStartBossFight() const override { return Read().ReadyToStartBossFight; }
  void SetReadyToStartBossFight(bool value) override;
  void SetHeroTile(std::int32_t districtIndex, std::int32_t tileNumber) override;
  bool TryGetHeroTile(std::int32_t districtIndex, std::int32_t& tileNumber) const override;
  void SetTargetHeroTile(std::int32_t districtIndex, std::int32_t tileNumber) override;
  bool TryGetTargetHeroTile(std::int32_t districtIndex, std::int32_t& tileNumber) const override;
  void ClearTargetHeroTile(std::int32_t districtIndex) override;
  void SetLastUnlockedMap(std::int32_t districtIndex) override;
  void UnlockNewDistrict(std::int32_t districtIndex) override;
  bool IsDistrictUnlocked(std::int32_t districtIndex) const override;
  void LockAllDistrictsExcept(std::int32_t districtIndex) override;
  void SetDistrictIndex(std::int32_t districtIndex) override;

  // The reload after a cloud copy was written refills the models silently and then announces them.
  void NotifyModelUpdated() override;

 protected:
  // A cloud copy applied in place.
  void OnModelChanged() override;

 private:
  const DistrictsModel& Read() const;
  DistrictsModel& Edit();
  // Emits the model's district when it differs from the one listeners were told of last.
  void AnnounceReplacedDistrict();

  engine::rx::Subject<std::int32_t> _onDistrictChanged;
  // The district listeners were told of last; a new model's before the first emit.
  std::int32_t _announcedDistrict = 0;
};
