#pragma once

#include <memory>
#include <string>

#include "core/ILocalization.h"
#include "engine/di/Deps.h"
#include "features/raids/IPerkInfoBuilder.h"
#include "features/raids/IRaidBuffsDataProvider.h"

// Fills the perk texts of "Raids/" + the row's keys with the stack's total bonus as "+{0}%".
class PerkInfoBuilder final : public IPerkInfoBuilder {
 public:
  using Inject = engine::di::Deps<ILocalization, IRaidBuffsDataProvider>;
  using Interfaces = engine::di::Implements<IPerkInfoBuilder>;

  PerkInfoBuilder(std::shared_ptr<ILocalization> localization, std::shared_ptr<IRaidBuffsDataProvider> buffs);

  std::vector<PerkInfo> Create(const std::vector<PerkStack>& perks) const override;

  // The bonus times the count as a whole percent, computed in single precision and rounded half to even.
  static std::string PercentText(float bonusAmount, std::int32_t stackCount);

 private:
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IRaidBuffsDataProvider> _buffs;
};
