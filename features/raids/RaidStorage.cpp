/*
 * Implements the parts of the raid save that need more than a plain field write: the unit map, the
 * perk list with its index, and the selected ids. Reads go through Read and work without a model,
 * while writes go through Ensure, which creates one, and then announce the change.
 */
#include "features/raids/RaidStorage.h"

#include <string>

#include "engine/Enum.h"
#include "engine/Log.h"

const RaidModel& RaidStorage::Read() const {
  // Static, so that references handed out by the getters stay valid while there is no model.
  static const RaidModel kNew;
  return Model ? *Model : kNew;
}

RaidModel& RaidStorage::Ensure() {
  if (!Model) Model = std::make_shared<RaidModel>();
  return *Model;
}

std::vector<std::int32_t> RaidStorage::GetDromkaIds() const {
  std::vector<std::int32_t> ids;
  for (const auto& [id, info] : Read().DromakInfo) ids.push_back(id);
  return ids;
}

std::optional<RaidDromakInfo> RaidStorage::GetDromakInfo(std::int32_t id) const {
  const auto& map = Read().DromakInfo;
  const auto it = map.find(id);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

std::vector<RaidDromakInfo> RaidStorage::GetAllDromakInfo() const {
  std::vector<RaidDromakInfo> all;
  for (const auto& [id, info] : Read().DromakInfo) all.push_back(info);
  return all;
}

void RaidStorage::SetDromakInfo(std::int32_t id, const RaidDromakInfo& info) {
  Ensure().DromakInfo.insert_or_assign(id, info);
  InvokeOnChange(*this);
}

void RaidStorage::ClearDromakInfo() {
  Ensure().DromakInfo.clear();
  InvokeOnChange(*this);
}

bool RaidStorage::TryGetPerk(EPerkType type, EPerkRarity rarity, PerkStack& stack) const {
  const auto it = _perkIndex.find({type, rarity});
  if (it == _perkIndex.end()) {
    // Overwritten on a miss too, so the caller does not keep a stale stack.
    stack = PerkStack();
    return false;
  }
  stack = Read().ActivePerks[it->second];
  return true;
}

// Through the index, so that a save holding a pair twice changes the entry that TryGetPerk reads.
void RaidStorage::SetPerk(const PerkStack& stack) {
  auto& perks = Ensure().ActivePerks;
  const auto it = _perkIndex.find(stack.Key());
  if (it == _perkIndex.end()) {
    perks.push_back(stack);
    // The new entry sits at the end: with two perks held, a third is indexed at 2.
    _perkIndex[stack.Key()] = perks.size() - 1;
  } else {
    perks[it->second].StackCount = stack.StackCount;
  }
  InvokeOnChange(*this);
}

void RaidStorage::ClearActivePerks() {
  Ensure().ActivePerks.clear();
  // Cleared along with the list, or TryGetPerk would read positions that no longer exist.
  _perkIndex.clear();
  InvokeOnChange(*this);
}

void RaidStorage::SetSelectedDromakIds(const std::vector<std::int32_t>& ids) {
  Ensure().SelectedDromakIds = ids;
  InvokeOnChange(*this);
}

void RaidStorage::ClearSelectedDromakIds() {
  Ensure().SelectedDromakIds.clear();
  InvokeOnChange(*this);
}

void RaidStorage::OnValidateData() {
  _perkIndex.clear();
  if (!Model) return;
  const auto& perks = Model->ActivePerks;
  for (std::size_t i = 0; i < perks.size(); ++i) {
    // The later entry wins: if entries 0 and 2 share a pair, the index ends at 2 and the warning
    // names entry 2.
    const auto [it, added] = _perkIndex.insert_or_assign(perks[i].Key(), i);
    if (!added)
      engine::Log::Warning("[RaidStorage] ActivePerks holds " + engine::Enum::ToString(perks[i].Type) + " " +
                           engine::Enum::ToString(perks[i].Rarity) + " more than once; its entry " +
                           std::to_string(i) + " is used");
  }
}
