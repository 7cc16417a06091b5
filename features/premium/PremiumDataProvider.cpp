/*
 * Turns the first row of the Premium config into values that other code can ask for at any time.
 * InitializeConfig fills the cached row and the two energy multipliers, and until it has run the
 * getters answer with neutral defaults.
 */
#include "features/premium/PremiumDataProvider.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace {

// A factor of 0 or less (or no number) would divide the cooldown away and refill energy at once.
float UsableMultiplier(float value, const char* field) {
  if (std::isfinite(value) && value > 0) return value;
  engine::Log::Error(std::string("[PremiumDataProvider]: The Premium table's ") + field + " is " +
                     std::to_string(value) + "; 1 is used");
  return 1.0f;
}

}  // namespace

PremiumDataProvider::PremiumDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                         engine::di::Lazy<IUniversalConditionsController> conditions)
    : _remoteConfigs(std::move(remoteConfigs)), _conditions(std::move(conditions)) {}

void PremiumDataProvider::InitializeConfig() {
  const auto rows =
      _remoteConfigs ? _remoteConfigs->GetData<std::vector<PremiumData>>(ERemoteConfigs::Premium) : nullptr;
  // Resetting before the check means a repeated call with an empty table falls back to the
  // defaults and keeps nothing of an earlier row.
  _premiumData.reset();
  _maxDicesMultiplier = 1.0f;
  _diceRegenerationMultiplier = 1.0f;
  if (!rows || rows->empty()) {
    engine::Log::Error("[PremiumDataProvider]: The Premium table has no row; premium changes nothing");
    return;
  }
  _premiumData = rows->front();
  _maxDicesMultiplier = UsableMultiplier(_premiumData->MaxDicesMultiplier, "MaxDicesMultiplier");
  _diceRegenerationMultiplier = UsableMultiplier(_premiumData->DiceRegenerationMultiplier, "DiceRegenerationMultiplier");
}

bool PremiumDataProvider::IsConditionsSatisfied() const {
  if (!_premiumData) return false;
  const auto conditions = _conditions.Value();
  const std::string& start = _premiumData->ConditionStart;
  const std::string& end = _premiumData->ConditionEnd;
  // A start condition that cannot be checked counts as unmet, while an end condition that cannot
  // be checked is ignored. With both ids empty the answer is true as soon as a row exists.
  if (!start.empty() && !(conditions && conditions->IsConditionSatisfied(start))) return false;
  if (!end.empty() && conditions && conditions->IsConditionSatisfied(end)) return false;
  return true;
}
