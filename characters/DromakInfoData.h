#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EDromakAbilityType.h"
#include "characters/EDromakClass.h"
#include "core/ERarity.h"
#include "core/playevents/EStatType.h"

class StatContainerBase;
struct DromaksData;

// The per-level stat curves of one rarity, class and side, shared by every template of that kind.
using DromakStatList = std::vector<std::shared_ptr<const StatContainerBase>>;

// A character template: what every card of the character shares.
struct DromakInfoData {
  std::int32_t dromakID = 0;
  ERarity Rarity = ERarity::Common;
  // Skin ids: the position is the skin number (for the hero template, the hero character).
  std::vector<std::string> DromakSkins;
  EDromakClass dromakClass = EDromakClass::Rat;
  std::string ModelTypeName = "Men";
  // Each ability with the level it comes at, in the order they were added.
  std::vector<std::pair<EDromakAbilityType, std::int32_t>> abilities;
  // Null until the template provider sets its kind's curves.
  std::shared_ptr<const DromakStatList> stats;

  DromakInfoData() = default;
  DromakInfoData(std::int32_t id, ERarity rarity, std::vector<std::string> skins)
      : dromakID(id), Rarity(rarity), DromakSkins(std::move(skins)) {}
  // The row's id, rarity, class and model type ("Men" for an empty or blank one) and its skins split at
  // every comma, pieces untrimmed; no abilities or stats yet.
  explicit DromakInfoData(const DromaksData& row);

  // The first curve of the type; null without one.
  const StatContainerBase* GetStat(EStatType type) const;
  // The abilities whose level is at most `level`, in the template's order.
  std::vector<EDromakAbilityType> GetAvailableAbilities(std::int32_t level) const;
  std::string localizedName() const { return LocalizedName(dromakID); }
  // The character's display name in the current language; the hero's for a negative id.
  static std::string LocalizedName(std::int32_t id);
};
