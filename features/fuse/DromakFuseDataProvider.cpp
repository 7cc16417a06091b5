/*
 * Turns the remote fuse table into a lookup by rarity plus three values that hold for the whole
 * table. `InitializeConfig` has to run before the getters have anything to give; until then a
 * rarity lookup answers null.
 */
#include "features/fuse/DromakFuseDataProvider.h"

#include <exception>
#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "features/fuse/DromakFuseBinaryCodec.h"

DromakFuseDataProvider::DromakFuseDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void DromakFuseDataProvider::InitializeConfig() {
  // Old values go first, so a table that fails to read leaves the empty state rather than a mix
  // with an earlier load.
  _rows.reset();
  _byRarity.clear();
  _priceType.clear();
  _priceValue = 0;
  _unlockConditionId.clear();
  try {
    _rows = _remoteConfigs->GetData<std::vector<DromakFuseData>>(ERemoteConfigs::FuzeReworks);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[DromakFuseDataProvider] The table does not read: ") + e.what());
  }
  if (!_rows || _rows->empty()) return;
  const DromakFuseData& first = _rows->front();
  _priceType = first.PriceType;
  _priceValue = first.PriceValue;
  _unlockConditionId = first.UnlockConditionId;
  for (ERarity rarity : engine::Enum::GetValues<ERarity>()) {
    const std::string key = engine::Enum::ToString(rarity) + RarityKeySuffix;
    for (const DromakFuseData& row : *_rows)
      if (row.Rarity == key) {
        _byRarity.emplace(rarity, row);
        break;
      }
  }
}

// The pointer leads into `_byRarity`, so it must not be kept across another `InitializeConfig`.
const DromakFuseData* DromakFuseDataProvider::GetPointsForRarity(ERarity rarity) const {
  const auto found = _byRarity.find(rarity);
  return found == _byRarity.end() ? nullptr : &found->second;
}
