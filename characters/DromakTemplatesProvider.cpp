/*
 * Joins the character rows of the friendly and enemy config tables with their stat curves and
 * serves them as shared, read-only templates. InitializeConfig only fills the row tables; the
 * lists, indexes and skins are built from the unlocked ids on the first query, and again when the
 * district changes. Queries go through EnsureCaches before they read a cache. A lookup by id also
 * reaches rows that are not unlocked, and adds what it finds to the same caches. Templates of
 * equal rarity, class and side share their stat curves.
 */
#include "characters/DromakTemplatesProvider.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/IDromakRarityParamsProvider.h"
#include "characters/IDromakUnlockController.h"
#include "characters/IGangPresetDataProvider.h"
#include "core/MRandom.h"
#include "economy/currency/ICurrentDistrict.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"
#include "ui/StatContainers.h"

using RemoteConfigs::Data::DromakRarityParamsData;

namespace {

const DromakTemplateList& NoTemplates() {
  static const DromakTemplateList kNone;
  return kNone;
}

// Copies one column of the rows into a curve. GetLevelFromPower reads the position as the level,
// the first value being level 1, so the order of the rows matters. The column's type decides which
// StatContainer a reader has to cast to.
template <class T>
std::shared_ptr<const StatContainerBase> Curve(EStatType type, const std::vector<const DromakRarityParamsData*>& rows,
                                               T DromakRarityParamsData::*column) {
  auto curve = std::make_shared<StatContainer<T>>(type);
  curve->values.reserve(rows.size());
  for (const DromakRarityParamsData* row : rows) curve->values.push_back({row->*column});
  return curve;
}

}  // namespace

void DromakTemplatesProvider::RowTable::Fill(const std::vector<DromaksData>* source) {
  rows.clear();
  indexById.clear();
  if (!source) return;
  for (const DromaksData& row : *source) {
    // A repeated id overwrites the earlier row in place: the last row wins but keeps the first
    // one's position.
    if (auto it = indexById.find(row.ID); it != indexById.end()) {
      rows[it->second] = row;
    } else {
      // Stores the position and not a pointer, because the vector may move its rows while it
      // grows.
      indexById.emplace(row.ID, rows.size());
      rows.push_back(row);
    }
  }
}

const DromaksData* DromakTemplatesProvider::RowTable::Find(std::int32_t id) const {
  const auto it = indexById.find(id);
  return it == indexById.end() ? nullptr : &rows[it->second];
}

DromakTemplatesProvider::DromakTemplatesProvider(
    std::shared_ptr<IRemoteConfigs> remoteConfigs, engine::di::Lazy<IDromakUnlockController> unlockController,
    engine::di::Lazy<engine::di::Optional<IGangPresetDataProvider>> gangPresets,
    engine::di::Lazy<engine::di::Optional<ICurrentDistrict>> districts,
    engine::di::Lazy<engine::di::Optional<IDromakRarityParamsProvider>> rarityParams)
    : _remoteConfigs(std::move(remoteConfigs)),
      _unlockController(std::move(unlockController)),
      _gangPresets(std::move(gangPresets)),
      _districts(std::move(districts)),
      _rarityParams(std::move(rarityParams)) {}

void DromakTemplatesProvider::InitializeConfig() {
  const auto friendly = _remoteConfigs->GetData<std::vector<DromaksData>>(ERemoteConfigs::Dromaks);
  const auto enemies = _remoteConfigs->GetData<std::vector<DromaksData>>(ERemoteConfigs::Enemies);
  if (!friendly) engine::Log::Error("[DromakTemplatesProvider] Config Dromaks is missing");
  if (!enemies) engine::Log::Error("[DromakTemplatesProvider] Config Enemies is missing");
  // A missing table arrives as null and leaves its rows empty, while the other table is still
  // filled.
  _friendlyRows.Fill(friendly.get());
  _enemyRows.Fill(enemies.get());
  // Makes the district comparison in EnsureCaches fail, so that the next query rebuilds.
  _builtForDistrict = INT_MIN;
}

// Rebuilds if a cache is null or the district differs from the one of the last build. Without a
// district service the index counts as 0.
void DromakTemplatesProvider::EnsureCaches() const {
  const auto& districts = _districts.Value();
  const std::int32_t district = districts ? districts->DistrictIndex() : 0;
  const bool complete = _enemyAvailable && _friendlyAvailable && _allAvailable && _availableIds && _friendlyIndex &&
                        _enemyIndex && _skins;
  if (complete && district == _builtForDistrict) return;
  Rebuild(district);
}

void DromakTemplatesProvider::Rebuild(std::int32_t districtIndex) const {
  const std::vector<std::int32_t> unlocked = _unlockController.Value()->GetUnlockedDromaks();
  // Held here because _allAvailable is replaced below while pick still reads the old map. New
  // containers are made instead of clearing the old ones, so lists already handed out keep their
  // content.
  const std::shared_ptr<DromakTemplateMap> old = _allAvailable;
  const bool reuse = old && !old->empty();
  _availableIds = std::make_shared<std::set<std::int32_t>>(unlocked.begin(), unlocked.end());
  _allAvailable = std::make_shared<DromakTemplateMap>();
  _enemyAvailable = std::make_shared<DromakTemplateList>();
  _friendlyAvailable = std::make_shared<DromakTemplateList>();
  _enemyAvailable->reserve(unlocked.size());
  _friendlyAvailable->reserve(unlocked.size());
  _enemyIndex = std::make_shared<Index>();
  _friendlyIndex = std::make_shared<Index>();
  _skins = std::make_shared<std::vector<std::string>>();
  _skins->reserve(64);

  // Takes a template over from the old map only if the other table lacks the id. The map has one
  // entry per id, so for an id in both tables that entry may belong to the other side and carry
  // its stats.
  const auto pick = [&](const DromaksData& row, bool isEnemy, const RowTable& other) {
    if (reuse && !other.Find(row.ID))
      if (const auto it = old->find(row.ID); it != old->end()) return it->second;
    return Build(row, isEnemy);
  };
  // A list is made when its first template arrives, so a rarity and class without characters has
  // no entry in the index.
  const auto indexList = [](Index& index, const DromakInfoData& info) -> DromakTemplateList& {
    auto& list = index[{info.Rarity, info.dromakClass}];
    if (!list) list = std::make_shared<DromakTemplateList>();
    return *list;
  };
  for (const DromaksData& row : _enemyRows.rows) {
    if (!_availableIds->contains(row.ID)) continue;
    auto info = pick(row, true, _friendlyRows);
    _enemyAvailable->push_back(info);
    (*_allAvailable)[row.ID] = info;
    indexList(*_enemyIndex, *info).push_back(info);
  }
  // The friendly rows come second, so for an id in both tables the map ends up with the friendly
  // template, while the enemy list keeps its own.
  for (const DromaksData& row : _friendlyRows.rows) {
    if (!_availableIds->contains(row.ID)) continue;
    auto info = pick(row, false, _enemyRows);
    (*_allAvailable)[row.ID] = info;
    // This id can be looked up in the map but stays out of the friendly list and index, and so out
    // of the skins collected below.
    if (row.ID == ReferenceDromakId) continue;
    _friendlyAvailable->push_back(info);
    indexList(*_friendlyIndex, *info).push_back(info);
  }
  for (const auto* list : {_enemyAvailable.get(), _friendlyAvailable.get()})
    for (const auto& info : *list) _skins->insert(_skins->end(), info->DromakSkins.begin(), info->DromakSkins.end());
  _builtForDistrict = districtIndex;
}

std::shared_ptr<const DromakInfoData> DromakTemplatesProvider::Build(const DromaksData& row, bool isEnemy) const {
  auto info = std::make_shared<DromakInfoData>(row);
  const std::pair<EDromakAbilityType, std::int32_t> abilities[] = {{EDromakAbilityType::Berserk, row.Berserk},
                                                                    {EDromakAbilityType::HealTarget, row.HealTarget},
                                                                    {EDromakAbilityType::BuffArmor, row.BuffArmor},
                                                                    {EDromakAbilityType::ParalyzeTarget, row.ParaliseTarget}};
  // An ability with a value of 0 or less is left off the template.
  for (const auto& ability : abilities)
    if (ability.second > 0) info->abilities.push_back(ability);
  info->stats = StatsFor(row.Rarity, row.Class, isEnemy);
  return info;
}

// Finds or makes the stat list for a rarity, class and side. A result without rows is cached too,
// as empty curves, so the rarity params have to be expanded before the first template is built.
std::shared_ptr<const DromakStatList> DromakTemplatesProvider::StatsFor(ERarity rarity, EDromakClass dromakClass,
                                                                        bool isEnemy) const {
  auto& cached = _statCache[{rarity, dromakClass, isEnemy}];
  if (cached) return cached;
  // These pointers lead into the provider's own list and are needed only until the curves have
  // copied the values.
  std::vector<const DromakRarityParamsData*> rows;
  if (const auto& params = _rarityParams.Value()) {
    const auto& all = isEnemy ? params->GetEnemyData() : params->GetFriendlyData();
    for (const DromakRarityParamsData& row : all)
      if (row.Rarity == static_cast<std::int32_t>(rarity) && row.Class == static_cast<std::int32_t>(dromakClass))
        rows.push_back(&row);
  }
  using Row = DromakRarityParamsData;
  cached = std::make_shared<const DromakStatList>(DromakStatList{
      Curve(EStatType::Damage, rows, &Row::StatDamage), Curve(EStatType::HP, rows, &Row::StatHP),
      Curve(EStatType::Armor, rows, &Row::StatArmor), Curve(EStatType::AttackCooldown, rows, &Row::StatAttackCooldown),
      Curve(EStatType::AttackCritChance, rows, &Row::StatAttackCritChance),
      Curve(EStatType::AttackCritFactor, rows, &Row::StatAttackCritFactor),
      Curve(EStatType::MissChance, rows, &Row::StatMissChance),
      Curve(EStatType::EvadeChance, rows, &Row::StatEvadeChance), Curve(EStatType::EDPS, rows, &Row::StatEDPS),
      Curve(EStatType::Power, rows, &Row::StatPower), Curve(EStatType::ExpRequired, rows, &Row::StatExpRequired)});
  return cached;
}

void DromakTemplatesProvider::AppendUnique(DromakTemplateList& list, const std::shared_ptr<const DromakInfoData>& info) {
  for (const auto& held : list)
    if (held->dromakID == info->dromakID) return;
  list.push_back(info);
}

// Adds a template to the current caches in place. The lists are the ones handed out to callers, so
// a list obtained since the last rebuild can grow here; looking up ids while iterating over it can
// invalidate the iteration.
void DromakTemplatesProvider::CacheResolved(const std::shared_ptr<const DromakInfoData>& info, bool isEnemy) const {
  (*_allAvailable)[info->dromakID] = info;
  _availableIds->insert(info->dromakID);
  if (!isEnemy && info->dromakID == ReferenceDromakId) return;
  AppendUnique(isEnemy ? *_enemyAvailable : *_friendlyAvailable, info);
  auto& index = isEnemy ? *_enemyIndex : *_friendlyIndex;
  auto& list = index[{info->Rarity, info->dromakClass}];
  if (!list) list = std::make_shared<DromakTemplateList>();
  AppendUnique(*list, info);
  _skins->insert(_skins->end(), info->DromakSkins.begin(), info->DromakSkins.end());
}

// The caches must be built before the call. An id outside the map is sought in the enemy rows,
// then in the friendly ones, whether it is unlocked or not. The new template is cached, so the
// next call finds it in the map.
std::shared_ptr<const DromakInfoData> DromakTemplatesProvider::Resolve(std::int32_t dromakID) const {
  if (const auto it = _allAvailable->find(dromakID); it != _allAvailable->end()) return it->second;
  if (const DromaksData* row = _enemyRows.Find(dromakID)) {
    auto info = Build(*row, true);
    CacheResolved(info, true);
    return info;
  }
  if (const DromaksData* row = _friendlyRows.Find(dromakID)) {
    auto info = Build(*row, false);
    CacheResolved(info, false);
    return info;
  }
  return nullptr;
}

std::shared_ptr<const DromakTemplateList> DromakTemplatesProvider::GetAvailableDromaks(ERarity rarity,
                                                                                       EDromakClass dromakClass,
                                                                                       bool isEnemy) const {
  EnsureCaches();
  const Index& index = isEnemy ? *_enemyIndex : *_friendlyIndex;
  const auto it = index.find({rarity, dromakClass});
  // This pointer owns nothing and refers to the static empty list, so the caller gets an empty
  // list and not null.
  if (it == index.end()) return std::shared_ptr<const DromakTemplateList>(std::shared_ptr<void>(), &NoTemplates());
  return it->second;
}

// `used` selects the mode for entries without a fixed id: with a set, each adds one random
// template whose id is not in the set yet; with null, each adds all candidates of its rarity and
// class.
void DromakTemplatesProvider::WalkPreset(const std::string& gangPresetId, bool isEnemy, std::set<std::int32_t>* used,
                                         DromakTemplateList& out) const {
  const auto& presets = _gangPresets.Value();
  if (!presets) return;
  for (const DromakInGangPreset& entry : presets->GetGangPreset(gangPresetId)) {
    if (entry.IdOverride.empty() || entry.IdOverride == "-1") {
      const auto candidates = GetAvailableDromaks(entry.Rarity, entry.Class, isEnemy);
      if (!used) {
        out.insert(out.end(), candidates->begin(), candidates->end());
        continue;
      }
      DromakTemplateList free;
      for (const auto& info : *candidates)
        if (!used->contains(info->dromakID)) free.push_back(info);
      // With all candidates used up the entry adds nothing, so the result can be shorter than the
      // preset.
      if (free.empty()) continue;
      const auto& picked = free[static_cast<std::size_t>(MRandom::Range(0, static_cast<int>(free.size())))];
      used->insert(picked->dromakID);
      out.push_back(picked);
      continue;
    }
    std::int32_t id = 0;
    if (!engine::TryParseInt32(entry.IdOverride, engine::CultureInfo::Invariant(), id)) continue;
    EnsureCaches();
    const auto info = Resolve(id);
    if (!info) continue;
    // A fixed id is added even if it was used before, but marking it keeps later random picks off
    // it. With candidates 7 and 9, a fixed 7 followed by an open entry gives 7 and 9.
    if (used) used->insert(id);
    out.push_back(info);
  }
}

DromakTemplateList DromakTemplatesProvider::GetAvailableDromaks(const std::string& gangPresetId, bool isEnemy) const {
  EnsureCaches();
  std::set<std::int32_t> used;
  DromakTemplateList out;
  WalkPreset(gangPresetId, isEnemy, &used, out);
  return out;
}

// Nothing is marked as used here, so two open entries of the same rarity and class add the same
// templates twice.
DromakTemplateList DromakTemplatesProvider::GetAllAvailableDromaks(const std::string& gangPresetId, bool isEnemy) const {
  EnsureCaches();
  DromakTemplateList out;
  WalkPreset(gangPresetId, isEnemy, nullptr, out);
  return out;
}

DromakTemplateList DromakTemplatesProvider::GetAvailableDromaks(const std::vector<std::string>& gangPresetIds,
                                                                bool isEnemy) const {
  EnsureCaches();
  // One set serves all presets, so a random pick does not repeat a character taken for an earlier
  // preset.
  std::set<std::int32_t> used;
  DromakTemplateList out;
  for (const std::string& id : gangPresetIds) WalkPreset(id, isEnemy, &used, out);
  return out;
}

std::shared_ptr<const DromakTemplateList> DromakTemplatesProvider::EnemyAvailableDromaks() const {
  EnsureCaches();
  return _enemyAvailable;
}

std::shared_ptr<const DromakTemplateList> DromakTemplatesProvider::FriendlyAvailableDromaks() const {
  EnsureCaches();
  return _friendlyAvailable;
}

std::shared_ptr<const DromakTemplateMap> DromakTemplatesProvider::AllAvailableDromaks() const {
  EnsureCaches();
  return _allAvailable;
}

std::shared_ptr<const DromakTemplateList> DromakTemplatesProvider::GetAvailableDromaks(bool isEnemy) const {
  EnsureCaches();
  return isEnemy ? _enemyAvailable : _friendlyAvailable;
}

// Returns a copy, friendly templates first; an id available on both sides appears twice.
DromakTemplateList DromakTemplatesProvider::GetAvailableDromaks() const {
  EnsureCaches();
  DromakTemplateList all(*_friendlyAvailable);
  all.insert(all.end(), _enemyAvailable->begin(), _enemyAvailable->end());
  return all;
}

std::shared_ptr<const DromakInfoData> DromakTemplatesProvider::FindAnyDromakTemplate(std::int32_t dromakID) const {
  EnsureCaches();
  auto info = Resolve(dromakID);
  // The absence of ReferenceDromakId is not reported; the caller still gets null.
  if (!info && dromakID != ReferenceDromakId)
    engine::Log::Error(fmt::format("Dromak template not found for dromakID = {0}", dromakID));
  return info;
}

// The result runs parallel to the ids: one that is not found leaves a null at its position, which
// callers have to check for.
DromakTemplateList DromakTemplatesProvider::FindAllDromakTemplate(const std::vector<std::int32_t>& dromakIDs) const {
  DromakTemplateList out;
  out.reserve(dromakIDs.size());
  for (std::int32_t id : dromakIDs) out.push_back(FindAnyDromakTemplate(id));
  return out;
}

// The returned pointer shares ownership of the stat list, so the curve stays alive even if a
// rebuild drops the template.
std::shared_ptr<const StatContainerBase> DromakTemplatesProvider::PowerCurve(std::int32_t templateId) const {
  const auto info = FindAnyDromakTemplate(templateId);
  if (!info) return nullptr;
  const StatContainerBase* stat = info->GetStat(EStatType::Power);
  if (!stat) {
    engine::Log::Error(fmt::format("Power stat not found for dromak {0}", templateId));
    return nullptr;
  }
  // The curve lives in the template's shared stat list.
  return std::shared_ptr<const StatContainerBase>(info->stats, stat);
}

// Finds the lowest level whose power reaches the target by halving the range, which needs a curve
// that does not fall from level to level. For powers 100, 115 and 132 a target of 120 tests level
// 2, finds 115 too low and returns 3. A target of 500 also ends on 3, with a warning. 0 means that
// there is no usable curve.
std::int32_t DromakTemplatesProvider::GetLevelFromPower(std::int32_t templateId, std::int32_t power) const {
  const auto stat = PowerCurve(templateId);
  if (!stat) return 0;
  // Tested before the values are read, so a target below 1 gives level 1 even for an empty curve.
  if (power < 1) return 1;
  // The cast depends on the type of the StatPower column, from which Curve makes the container.
  const auto* curve = dynamic_cast<const StatContainer<std::int32_t>*>(stat.get());
  if (!curve || curve->values.empty()) {
    engine::Log::Error(
        fmt::format("[{0}] Power curve values missing for dromak {1}", "DromakTemplatesProvider", templateId));
    return 0;
  }
  const auto value = [&](int level) { return curve->values[static_cast<std::size_t>(level - 1)].value; };
  const int n = static_cast<int>(curve->values.size());
  int low = 1, high = n;
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (value(mid) < power)
      low = mid + 1;
    else
      high = mid;
  }
  if (value(low) < power)
    engine::Log::Warning(fmt::format("[{0}] Target power {1} exceeds curve max for dromak {2} (maxLevel={3})",
                                     "DromakTemplatesProvider", power, templateId, n));
  return low;
}

std::int32_t DromakTemplatesProvider::GetStatPowerAtLevel(std::int32_t templateId, std::int32_t level) const {
  const auto stat = PowerCurve(templateId);
  return stat ? IntStatValue(stat.get(), level) : 0;
}

// The reference is good until the next rebuild, which replaces the vector. Skins shared by several
// templates appear once for each of them.
const std::vector<std::string>& DromakTemplatesProvider::GetSkinsPlayerNeed() const {
  EnsureCaches();
  return *_skins;
}
