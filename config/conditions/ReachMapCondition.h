/*
 * Compares where the player is on the map, as a district index, with the row's value; the item is
 * not read.
 */
#pragma once

#include <memory>
#include <utility>

#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "worldmap/districts/IDistrictsStorage.h"

// Compares the index of the current district.
class ReachMapCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IDistrictsStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit ReachMapCondition(std::shared_ptr<IDistrictsStorage> districtsStorage)
      : _districtsStorage(std::move(districtsStorage)) {}

  EConditionType Type() const override { return EConditionType::ReachMap; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    // The index is used as the storage gives it, so the row's value must follow the same
    // numbering: ">=" with 3 holds at index 3 and above.
    return Compare(row, static_cast<float>(_districtsStorage->DistrictIndex()));
  }

 private:
  std::shared_ptr<IDistrictsStorage> _districtsStorage;
};
