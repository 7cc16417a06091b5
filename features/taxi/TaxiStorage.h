/*
 * Declares the store of taxi state that the ride controller works on. The getters are const and
 * answer for a district without an entry, while the setters make the entry on demand. The rows
 * supply the limit of rides for a district not yet saved, and the districts storage supplies the
 * index for the two tip methods, which take none.
 */
#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/taxi/ITaxiDataProvider.h"
#include "features/taxi/ITaxiStorage.h"
#include "features/taxi/TaxiModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "worldmap/districts/IDistrictsStorage.h"

// Keeps the taxi's districts in "TaxiModel.save"; the tip queries read the current district.
class TaxiStorage final : public AbstractPlayerDataStorage<TaxiModel>, public ITaxiStorage {
 public:
  using Inject = engine::di::Deps<IDistrictsStorage, ITaxiDataProvider>;
  using Interfaces = engine::di::Implements<ITaxiStorage, IPlayerDataStorage, engine::IDisposable>;

  TaxiStorage(std::shared_ptr<IDistrictsStorage> districts, std::shared_ptr<ITaxiDataProvider> rows);

  bool IsTaxiTipShowed() const override;
  void MarkTipShowed() override;
  bool HasEntry(std::int32_t districtIndex) const override;
  std::int32_t GetRidesLeft(std::int32_t districtIndex) const override;
  void SetRidesLeft(std::int32_t districtIndex, std::int32_t rides) override;
  std::string GetRecoveryKey(std::int32_t districtIndex) const override;
  void SetRecoveryKey(std::int32_t districtIndex, const std::string& key) override;

 private:
  // Null without a model or an entry; otherwise it points into the model's map, so it must not be
  // kept beyond that entry.
  const TaxiDistrictSave* Find(std::int32_t districtIndex) const;
  // The district's entry, made with its row's limit of rides when it had none.
  TaxiDistrictSave& Ensure(std::int32_t districtIndex);
  // 0 when the district has no row.
  std::int32_t Limit(std::int32_t districtIndex) const;

  std::shared_ptr<IDistrictsStorage> _districts;
  std::shared_ptr<ITaxiDataProvider> _rows;
};
