/*
 * Holds the doubles bonus settings in memory, so that the getters answer from fields filled by
 * InitializeConfig and do not go back to the Misc table.
 */
#pragma once

#include <memory>

#include "board/IDiceDoubleBonusDataProvider.h"
#include "config/IMiscInfoDataProvider.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// DoubleCoef, DoubleDefault and the multipliers 1, DoubleMulti_2 and DoubleMulti_3 of the Misc table.
class DiceDoubleBonusDataProvider final : public IDiceDoubleBonusDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IMiscInfoDataProvider>;
  using Interfaces = engine::di::Implements<IDiceDoubleBonusDataProvider, IConfigDataProviderInitializer>;

  explicit DiceDoubleBonusDataProvider(std::shared_ptr<IMiscInfoDataProvider> misc) : _misc(std::move(misc)) {}

  void InitializeConfig() override;

  // A coefficient of 0 switches the bonus off, which is also the state before InitializeConfig has
  // run.
  bool IsEnabled() const override { return _doubleCoef > 0; }
  std::int32_t MinIncome() const override { return _minIncome; }
  // The number of multipliers is the limit, so adding a fourth entry would also make the fourth
  // double pay.
  std::int32_t MaxStrike() const override { return static_cast<std::int32_t>(_multipliers.size()); }
  float DoubleCoef() const override { return _doubleCoef; }
  const std::map<std::int32_t, float>& Multipliers() const override { return _multipliers; }

 private:
  std::shared_ptr<IMiscInfoDataProvider> _misc;
  float _doubleCoef = 0;
  std::int32_t _minIncome = 0;
  std::map<std::int32_t, float> _multipliers;
};
