/*
 * Loads the DromakSkills table into a map by ability type and answers from that map alone
 * afterwards. InitializeConfig has to run first: until then the map is empty, and a lookup logs an
 * error and returns nothing. GetAbilityDescriptionLocalized goes through GetValues, so texts and
 * gameplay share one source of numbers.
 */
#include "fight/DromakAbilitiesDataProvider.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/numeric/Value.h"
#include "engine/text/Text.h"

DromakAbilitiesDataProvider::DromakAbilitiesDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                                         std::shared_ptr<ILocalization> localizationProvider)
    : _remoteConfigs(std::move(remoteConfigs)), _localizationProvider(std::move(localizationProvider)) {}

void DromakAbilitiesDataProvider::InitializeConfig() {
  // Clearing before the read makes a repeated call rebuild the index, and leaves it empty rather
  // than stale when the table is missing.
  _data.clear();
  const auto table = _remoteConfigs->GetData<std::vector<DromakAbilityData>>(ERemoteConfigs::DromakSkills);
  if (!table) {
    engine::Log::Error("[DromakAbilitiesDataProvider] The DromakSkills table is missing; abilities have no values.");
    return;
  }
  for (const DromakAbilityData& row : *table) {
    const EDromakAbilityType type = engine::Enum::TryParse<EDromakAbilityType>(row.ID).value_or(EDromakAbilityType::None);
    // emplace never overwrites, so the first row of a key wins.
    if (!_data.emplace(type, row).second)
      engine::Log::Error(fmt::format(
          "[DromakAbilitiesDataProvider] DromakSkills has a second row for ability {0} (ID '{1}'); the later row is "
          "skipped.",
          engine::Enum::ToString(type), row.ID));
  }
}

std::optional<std::array<float, 3>> DromakAbilitiesDataProvider::GetValues(EDromakAbilityType abilityType) {
  if (const auto it = _data.find(abilityType); it != _data.end())
    return std::array<float, 3>{it->second.Value1, it->second.Value2, it->second.Value3};
  engine::Log::Error(fmt::format("Error. Not found {0} for {1}: {2}", "DromakAbilityData", "EDromakAbilityType",
                                 engine::Enum::ToString(abilityType)));
  return std::nullopt;
}

std::string DromakAbilitiesDataProvider::GetAbilityDescriptionLocalized(EDromakAbilityType abilityType) {
  const std::array<float, 3> values = GetValues(abilityType).value_or(std::array<float, 3>{});
  // The numbers are passed in column order, and the key ends in the lowercase member name:
  // BuffArmor gives Main/ability.desc.buffarmor.
  const engine::Value args[] = {values[0], values[1], values[2]};
  return _localizationProvider->GetFormat(
      AbilityDescKey + engine::text::ToLowerInvariant(engine::Enum::ToString(abilityType)), args);
}
