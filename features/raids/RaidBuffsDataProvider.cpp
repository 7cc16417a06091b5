/*
 * Turns the rows of the raid buffs table into perks and answers lookups from memory. Loading fills
 * two indexes, one by type and rarity and one by lower-cased id, plus a list that remembers the
 * order of the pairs. The lookups read only these, so they find nothing until InitializeConfig has
 * run.
 */
#include "features/raids/RaidBuffsDataProvider.h"

#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "features/raids/RaidTableRows.h"

namespace {
constexpr const char* kBuffsTag = "[RaidBuffsDataProvider] ";
}

RaidBuffsDataProvider::RaidBuffsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void RaidBuffsDataProvider::InitializeConfig() {
  // Clearing comes before the read, so a failed reload leaves no perks rather than the former
  // ones.
  _order.clear();
  _byKey.clear();
  _byId.clear();
  const auto rows = raid_tables::ReadRows<RaidBuffData>(*_remoteConfigs, ERemoteConfigs::RaidBuffs, kBuffsTag, "Raid_Buffs");
  if (!rows) {
    engine::Log::Error(std::string(kBuffsTag) + "Raid_Buffs config is null!");
    return;
  }
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const RaidBuffData& row = (*rows)[i];
    if (engine::text::IsNullOrWhiteSpace(row.BuffID)) {
      engine::Log::Warning(std::string(kBuffsTag) + "Perk with empty BuffID found, skipping (Raid_Buffs row " +
                           std::to_string(i) + ")");
      continue;
    }
    EPerkType type{};
    // Parsing alone is not enough: the result must also be a defined member of the enum, and a row
    // failing either check is skipped without stopping the load.
    if (!engine::Enum::TryParse(row.BuffType, type, true) || !engine::Enum::IsDefined(type)) {
      engine::Log::Error(std::string(kBuffsTag) + "Unknown perk type '" + row.BuffType + "'");
      continue;
    }
    EPerkRarity rarity{};
    if (!engine::Enum::TryParse(row.BuffRarity, rarity, false) || !engine::Enum::IsDefined(rarity)) {
      engine::Log::Error(std::string(kBuffsTag) + "Unknown perk rarity '" + row.BuffRarity + "'");
      continue;
    }
    RaidPerkData perk;
    perk.Id = row.BuffID;
    perk.Type = type;
    perk.Rarity = rarity;
    perk.BonusAmount = row.BonusAmount;
    perk.TitleLocKey = row.TitleLoc;
    perk.DescLocKey = row.DescLoc;
    perk.ShortDescLocKey = row.ShortDescLoc;
    const Key key{type, rarity};
    // A pair enters the order once, so a replacing row keeps the first one's place: rows A, B, A2,
    // with A2 of A's pair, are listed as A2, B.
    if (!_byKey.contains(key)) _order.push_back(key);
    _byKey[key] = perk;
    // Two rows of one pair with different ids both stay reachable by id, while the pair lookup,
    // GetAllBuffs and the logged count see only the later one.
    _byId[engine::text::ToLowerInvariant(perk.Id)] = perk;
  }
  engine::Log::Info(std::string(kBuffsTag) + "Loaded " + std::to_string(_byKey.size()) + " raid perks");
}

std::vector<RaidPerkData> RaidBuffsDataProvider::GetAllBuffs() const {
  std::vector<RaidPerkData> perks;
  perks.reserve(_order.size());
  for (const Key& key : _order) perks.push_back(_byKey.at(key));
  return perks;
}

bool RaidBuffsDataProvider::TryGetPerkData(EPerkType type, EPerkRarity rarity, RaidPerkData& perk) const {
  const auto it = _byKey.find({type, rarity});
  // The output is overwritten on a miss too, so the caller never keeps a perk from an earlier
  // lookup.
  perk = it == _byKey.end() ? RaidPerkData() : it->second;
  return it != _byKey.end();
}

bool RaidBuffsDataProvider::TryGetPerkData(const std::string& perkId, RaidPerkData& perk) const {
  const auto it = _byId.find(engine::text::ToLowerInvariant(perkId));
  perk = it == _byId.end() ? RaidPerkData() : it->second;
  return it != _byId.end();
}
