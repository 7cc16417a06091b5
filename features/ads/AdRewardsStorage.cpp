/*
 * Reads and writes the budget records in the player's saved model. The model may be null: reads
 * then behave as if no target had a record, and the first write creates it. Writes store the
 * record first and raise the change notification after.
 */
#include "features/ads/AdRewardsStorage.h"

#include <memory>
#include <string>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Format.h"

namespace {

// Formatted with the invariant culture so the log reads the same whatever the device's locale.
std::string Lines(const AdPermissionData& data) {
  return engine::text::Format(engine::CultureInfo::Invariant(),
                              "  CountLeft: {0}\n  CountShowed: {1}\n  LastShowTime: {2:yyyy-MM-dd HH:mm:ss} UTC",
                              data.CountLeft, data.CountShowed, data.LastShowTime);
}

}  // namespace

AdRewardsModel& AdRewardsStorage::Ensure() {
  if (!Model) Model = std::make_shared<AdRewardsModel>();
  return *Model;
}

// Returns a copy in key order, so a caller may change permissions while walking it.
std::vector<EAdTarget> AdRewardsStorage::AllPermissionTargets() const {
  std::vector<EAdTarget> targets;
  if (Model)
    for (const auto& [target, data] : Model->AdPermissions) targets.push_back(target);
  return targets;
}

// On a miss data is left untouched, so the caller must look at the result first.
bool AdRewardsStorage::TryGetPermission(EAdTarget target, AdPermissionData& data) const {
  const std::string name = engine::Enum::ToString(target);
  if (!Model || !Model->AdPermissions.contains(target)) {
    engine::Log::Warning("[AdRewardsStorage] TryGetPermission(" + name + "): Не найдено");
    return false;
  }
  data = Model->AdPermissions.at(target);
  engine::Log::Info("[AdRewardsStorage] TryGetPermission(" + name + "): Успешно\n" + Lines(data));
  return true;
}

// Logs a miss as an error and returns a default record: zero counts and the minimum date.
AdPermissionData AdRewardsStorage::GetPermission(EAdTarget target) const {
  const std::string name = engine::Enum::ToString(target);
  if (!Model || !Model->AdPermissions.contains(target)) {
    engine::Log::Error("[AdRewardsStorage] GetPermission(" + name + "): Не найдено");
    return {};
  }
  const AdPermissionData& data = Model->AdPermissions.at(target);
  engine::Log::Info("[AdRewardsStorage] GetPermission(" + name + "):\n" + Lines(data));
  return data;
}

void AdRewardsStorage::SetPermission(EAdTarget target, const AdPermissionData& data) {
  const std::string name = engine::Enum::ToString(target);
  Ensure().AdPermissions[target] = data;
  engine::Log::Info("[AdRewardsStorage] SetPermission(" + name +
                    "): Данные обновлены и запланированы на сохранение\n" + Lines(data));
  // Must follow the assignment, so that listeners find the new record.
  InvokeOnChange(*this);
  engine::Log::Info("[AdRewardsStorage] SetPermission(" + name +
                    "): InvokeOnChange вызван - данные в очереди на сохранение");
}
