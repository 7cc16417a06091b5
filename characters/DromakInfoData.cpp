/*
 * Builds a character template from a table row and answers lookups on it. The row fills only
 * identity, model and skins, so stat lookups give null until the curves are set.
 */
#include "characters/DromakInfoData.h"

#include "characters/DromaksData.h"
#include "characters/IDromakLocalizationProvider.h"
#include "core/ServiceLocator.h"
#include "engine/text/Text.h"
#include "ui/StatContainers.h"

DromakInfoData::DromakInfoData(const DromaksData& row)
    : dromakID(row.ID), Rarity(row.Rarity), dromakClass(row.Class) {
  ModelTypeName = engine::text::IsNullOrWhiteSpace(row.ModelTypeName) ? std::string("Men") : row.ModelTypeName;
  if (!row.SkinIds.empty()) DromakSkins = engine::text::Split(row.SkinIds, U',');
}

const StatContainerBase* DromakInfoData::GetStat(EStatType type) const {
  if (!stats) return nullptr;
  for (const auto& stat : *stats)
    if (stat && stat->type == type) return stat.get();
  return nullptr;
}

std::vector<EDromakAbilityType> DromakInfoData::GetAvailableAbilities(std::int32_t level) const {
  std::vector<EDromakAbilityType> available;
  // The bound is inclusive: an ability that comes at level 5 is listed at level 5 but not at level
  // 4.
  for (const auto& [type, from] : abilities)
    if (from <= level) available.push_back(type);
  return available;
}

std::string DromakInfoData::LocalizedName(std::int32_t id) {
  // The hero's custom name lives with the hero, above the characters; the provider names the hero
  // character for any negative id.
  const auto localization = LocatedService<IDromakLocalizationProvider>();
  // An id of -7 is asked for as -1; without a provider the name is an empty string.
  return localization ? localization->GetDromakNameLocalizedById(id < 0 ? -1 : id) : std::string();
}
