/*
 * Declares a counter that keeps no total itself: it joins the district storage, which says where
 * the player is, with the balance storage, which holds the sums.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "economy/currency/IDistrictRublesCounter.h"
#include "engine/di/Deps.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/districts/IMapsBalanceStorage.h"

// Keeps the roubles earned per district in the maps balance's TotalRubs, for the current district.
class DistrictRublesCounter final : public IDistrictRublesCounter {
 public:
  using Inject = engine::di::Deps<IDistrictsStorage, IMapsBalanceStorage>;
  using Interfaces = engine::di::Implements<IDistrictRublesCounter>;

  DistrictRublesCounter(std::shared_ptr<IDistrictsStorage> districts,
                        std::shared_ptr<IMapsBalanceStorage> balances)
      : _districts(std::move(districts)), _balances(std::move(balances)) {}

  // Asks for the district index at each call, so roubles earned after a switch count for the new
  // district.
  void AddRublesEarned(std::int32_t amount) override;

 private:
  std::shared_ptr<IDistrictsStorage> _districts;
  std::shared_ptr<IMapsBalanceStorage> _balances;
};
