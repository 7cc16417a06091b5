/*
 * Adds earned roubles to the current district's total, capping on overflow; a district without a
 * stored total is left without one.
 */
#include "worldmap/districts/DistrictRublesCounter.h"

#include "engine/numeric/Math.h"

void DistrictRublesCounter::AddRublesEarned(std::int32_t amount) {
  const std::int32_t district = _districts->DistrictIndex();
  std::int32_t total = 0;
  if (_balances->TryGetValue(EMapValueKind::TotalRubs, district, total))
    _balances->Set(EMapValueKind::TotalRubs, district, engine::Math::SaturatingAdd(total, amount));
}
