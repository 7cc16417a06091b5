/*
 * Produces the id and rarity entries that enemy gangs are built from, along with a gang size and a
 * name key. Entries come from presets, from a saved lineup or from a random draw over the
 * available templates, and their rarity is read from the templates each time. Whatever does not
 * resolve is dropped, so a caller can get fewer entries than it asked for, or none.
 */
#include "fight/MobDromakProvider.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "core/MRandom.h"
#include "engine/Log.h"

MobDromakProvider::MobDromakProvider(std::shared_ptr<IDromakTemplatesProvider> templates,
                                     std::shared_ptr<IDromaksStorage> roster,
                                     std::shared_ptr<IDromakLocalizationProvider> localization)
    : _templates(std::move(templates)), _roster(std::move(roster)), _localization(std::move(localization)) {}

GangEntries MobDromakProvider::GetDromaksFromPresets(const std::vector<std::string>& presetIds) {
  GangEntries entries;
  for (const auto& dromak : _templates->GetAvailableDromaks(presetIds, true))
    if (dromak) entries.emplace_back(dromak->dromakID, dromak->Rarity);
  return entries;
}

GangEntries MobDromakProvider::ResolveDromaks(const MobInfo& info) {
  // The presets stand in only when no ids were saved; ids that all fail to resolve give an empty
  // list instead.
  if (info.mobsterIDs.empty()) return GetDromaksFromPresets(info.MobPresetIds);
  GangEntries entries;
  for (const std::int32_t id : info.mobsterIDs) {
    const auto dromak = _templates->FindAnyDromakTemplate(id);
    if (!dromak) {
      engine::Log::Warning(fmt::format("[{0}] Saved mobster {1} has no template, skipping it.", "MobDromakProvider", id));
      continue;
    }
    entries.emplace_back(id, dromak->Rarity);
  }
  return entries;
}

GangEntries MobDromakProvider::SelectRandomAvailableDromaks(std::int32_t count) {
  GangEntries candidates;
  std::set<std::int32_t> seen;
  if (const auto available = _templates->GetAvailableDromaks(true)) {
    // A template listed twice is kept once, so it gets no double chance in the draw.
    for (const auto& dromak : *available)
      if (dromak && dromak->Rarity != ERarity::Boss && seen.insert(dromak->dromakID).second)
        candidates.emplace_back(dromak->dromakID, dromak->Rarity);
  }
  GangEntries chosen;
  // A count of -1 becomes 0 before the cast, which would otherwise make it huge. Asking for 5 from
  // 3 candidates draws 3.
  const auto draws = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), candidates.size());
  for (std::size_t i = 0; i < draws; ++i) {
    const auto index = static_cast<std::size_t>(MRandom::Range(0, static_cast<int>(candidates.size())));
    chosen.push_back(candidates[index]);
    // Removing the pick is what rules out repeats, and the range of the next draw shrinks with the
    // list.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return chosen;
}

std::int32_t MobDromakProvider::GetRandomMobCount() {
  const auto owned = static_cast<std::int32_t>(_roster->DromakCards().size());
  // An empty roster gives 1, three cards give 3 and eight give 5; nothing is drawn here.
  return std::max(1, std::min(owned, MaxMobCount));
}

std::string MobDromakProvider::GetRandomBotNameKey(std::int32_t dromakId) {
  const auto info = _templates ? _templates->FindAnyDromakTemplate(dromakId) : nullptr;
  const std::string model = info ? info->ModelTypeName : std::string();
  // Drawn before the localization is checked, so the random source moves on even when the key
  // comes out empty.
  const std::int32_t index = MRandom::Range(0, 50);
  return _localization ? _localization->GetRandomBotNameKey(index, model) : std::string();
}
