#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "core/TimeManager.h"
#include "engine/di/Deps.h"
#include "features/offers/IOffersStateStorage.h"

// Compares the whole days since the offer named by the item was first opened (0 when the clock went back);
// false when it never was.
class OfferGetCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IOffersStateStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit OfferGetCondition(std::shared_ptr<IOffersStateStorage> offersStateStorage)
      : _offersStateStorage(std::move(offersStateStorage)) {}

  EConditionType Type() const override { return EConditionType::OfferGet; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    if (row.ConditionItem.empty()) return false;
    engine::DateTime firstOpen;
    if (!_offersStateStorage->TryGetOfferFirstOpenUtc(row.ConditionItem, firstOpen)) return false;
    const std::int32_t days = std::max(0, (TimeManager::UtcNow() - firstOpen).Days());
    return Compare(row, static_cast<float>(days));
  }

 private:
  std::shared_ptr<IOffersStateStorage> _offersStateStorage;
};
