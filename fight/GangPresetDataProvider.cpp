/*
 * Turns the stored preset rows into member lists kept by gang id. InitializeConfig reads the table
 * and passes each row with a new id through Converted, which splits the comma-separated columns
 * and parses them position by position. GetGangPreset then hands out copies from the map, so it
 * finds nothing until InitializeConfig has run.
 */
#include "fight/GangPresetDataProvider.h"

#include <charconv>
#include <optional>
#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/text/Text.h"

namespace {

// A member name, case-sensitive, or the number of a defined member.
template <class E>
std::optional<E> ParseMember(const std::string& text) {
  if (auto named = engine::Enum::TryParse<E>(text)) return named;
  std::int32_t number = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  // The number has to fill the whole item: "2x" stops ptr before end and is refused, as is an
  // empty item.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  const E value = static_cast<E>(number);
  // The cast accepts any integer, so a number without an enum member is turned away here.
  if (!engine::Enum::IsDefined(value)) return std::nullopt;
  return value;
}

}  // namespace

GangPresetDataProvider::GangPresetDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

GangPresetData GangPresetDataProvider::Converted(const GangPresetDataRaw& row) {
  GangPresetData preset{row.GangId, {}};
  const auto rarities = engine::text::Split(row.Rarities, U',');
  const auto classes = engine::text::Split(row.Classes, U',');
  const auto overrides = engine::text::Split(row.IdOverrides, U',');
  // The rarity list sets the member count; surplus classes or overrides are ignored. The index is
  // the position in the row, so a dropped member does not shift the others.
  for (std::size_t i = 0; i < rarities.size(); ++i) {
    // With three rarities and the overrides "-1,1005", the members get an empty id, "1005" and an
    // empty id.
    std::string idOverride = i < overrides.size() ? overrides[i] : std::string();
    if (idOverride == "-1") idOverride.clear();
    const auto rarity = ParseMember<ERarity>(rarities[i]);
    if (!rarity) {
      engine::Log::Error("Can't parse rarity: " + rarities[i]);
      continue;
    }
    if (i >= classes.size()) {
      engine::Log::Error("Gang preset " + row.GangId + " has no class for member " + std::to_string(i + 1) +
                         "; the member is skipped.");
      continue;
    }
    const auto dromakClass = ParseMember<EDromakClass>(classes[i]);
    if (!dromakClass) {
      engine::Log::Error("Can't parse class: " + classes[i]);
      continue;
    }
    preset.Dromaks.push_back(DromakInGangPreset{*rarity, *dromakClass, std::move(idOverride)});
  }
  return preset;
}

void GangPresetDataProvider::InitializeConfig() {
  _presets.clear();
  const auto table = _remoteConfigs->GetData<std::vector<GangPresetDataRaw>>(ERemoteConfigs::GangPresets);
  if (!table) return;
  for (const GangPresetDataRaw& row : *table) {
    // Checked before the conversion, so a repeated row logs no member errors of its own.
    if (_presets.contains(row.GangId)) {
      engine::Log::Error("Gang preset id " + row.GangId + " is repeated; the later row is skipped.");
      continue;
    }
    GangPresetData preset = Converted(row);
    // A preset that lost all its members is still stored, and its lookup returns an empty list
    // without an error.
    _presets.emplace(std::move(preset.GangId), std::move(preset.Dromaks));
  }
}

std::vector<DromakInGangPreset> GangPresetDataProvider::GetGangPreset(const std::string& gangId) {
  const auto found = _presets.find(gangId);
  if (found != _presets.end()) return found->second;
  engine::Log::Error("Can't find gang preset for id " + gangId);
  return {};
}
