/*
 * Parses the AddressableSettings table into rows and answers which content labels a district
 * needs, by priority or language. InitializeConfig has to run first, since the lookups read the
 * rows it stores. The public getters are thin forms of four shared lookups in which a missing
 * priority means no filter. GetMapLabelsForLoad joins three of these lookups without repeats,
 * while GetPriorityLabelsOutsideWindow goes through the rows itself.
 */
#include "content/AddressableSettingsDataProvider.h"

#include <fmt/format.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "engine/Log.h"
#include "engine/text/Text.h"

namespace addressable_settings_data_provider {

// Appends the names of `entries` of the priority (every priority without one) that `seen` lacks.
void AppendNames(const std::vector<LabelEntry>& entries, std::optional<EAddressablePriority> priority,
                 std::vector<std::string>& names, std::set<std::string>* seen) {
  for (const LabelEntry& entry : entries) {
    // The priority is checked before the name is marked as seen. With "a:L" followed by "a:H", a
    // search for High must not record `a` at the first entry, or the second would be dropped.
    if (priority && entry.Priority != *priority) continue;
    if (seen && !seen->insert(entry.Name).second) continue;
    names.push_back(entry.Name);
  }
}

// The number of bytes of the UTF-8 sequence that `lead` starts.
std::size_t SequenceLength(unsigned char lead) {
  // The high bits of the first byte give the length: 0xD0 shifted right by 5 is 6, so a Cyrillic
  // letter counts two bytes. A byte that cannot start a sequence counts as one.
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// The first occurrence decides a name's place. `seen` is shared between calls, so a name from an
// earlier list is not added again by a later one.
void AppendUnique(const std::vector<std::string>& from, std::vector<std::string>& into, std::set<std::string>& seen) {
  for (const std::string& name : from)
    if (seen.insert(name).second) into.push_back(name);
}

}  // namespace addressable_settings_data_provider


AddressableSettingsDataProvider::AddressableSettingsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                                                 engine::di::Lazy<ILocalization> localization)
    : _remoteConfigs(std::move(remoteConfigs)), _localization(std::move(localization)) {}

// Builds the new list aside and replaces the stored one at the end. If the table cannot be read,
// the result is an empty list and not the previous rows.
void AddressableSettingsDataProvider::InitializeConfig() {
  std::vector<AddressableSettingsData> data;
  const auto rows =
      _remoteConfigs->GetData<std::vector<AddressableSettingsDataRaw>>(ERemoteConfigs::AddressableSettings);
  if (rows) {
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const AddressableSettingsDataRaw& row = (*rows)[i];
      // A row without its district would silently become district 0's.
      if (!row.MapId) {
        engine::Log::Error(fmt::format(
            "[AddressableSettingsDataProvider] Row {0} of AddressableSettings has no MapId and is skipped "
            "(AdditionalLabels '{1}').",
            i, row.AdditionalLabels));
        continue;
      }
      AddressableSettingsData parsed;
      parsed.MapId = *row.MapId;
      parsed.AdditionalLabels = ParseLabels(row.AdditionalLabels);
      parsed.LocalizedLabels = ParseLabels(row.LocalizedLabels);
      parsed.PriorityLabels = ParseLabels(row.PriorityLabels);
      data.push_back(std::move(parsed));
    }
  }
  _data = std::move(data);
}

// Blank pieces are dropped: "a:H, ,b" gives `a` with High and `b` with Low.
std::vector<LabelEntry> AddressableSettingsDataProvider::ParseLabels(std::string_view raw) {
  std::vector<LabelEntry> entries;
  if (engine::text::IsNullOrWhiteSpace(raw)) return entries;
  for (const std::string& piece : engine::text::Split(raw, U',', engine::text::SplitOptions::RemoveEmptyEntries)) {
    LabelEntry entry = ParseLabel(piece);
    if (!entry.Name.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

// Only a single character after the last colon counts as a priority. "hero:H" becomes `hero` with
// High, while "ui:icons" has a longer ending and stays whole with Low.
LabelEntry AddressableSettingsDataProvider::ParseLabel(std::string_view raw) {
  const std::string text = engine::text::Trim(raw);
  LabelEntry entry{text, EAddressablePriority::Low};
  // Searching from the end lets a name contain colons: "ui:hero:M" gives "ui:hero" with Medium. A
  // colon in first place leaves no name before it, so the text is kept whole.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return entry;
  const std::string_view suffix = std::string_view(text).substr(colon + 1);
  // Compares bytes with the length of one UTF-8 character, so a single non-Latin letter also
  // counts as a suffix and gets the warning below instead of passing silently as part of the name.
  if (suffix.empty() || suffix.size() != addressable_settings_data_provider::SequenceLength(static_cast<unsigned char>(suffix[0])))
    return entry;
  // The end is trimmed again because "hero :H" would otherwise keep the space before the colon.
  const std::string name = engine::text::TrimEnd(std::string_view(text).substr(0, colon));
  if (suffix == "H" || suffix == "h") return {name, EAddressablePriority::High};
  if (suffix == "M" || suffix == "m") return {name, EAddressablePriority::Medium};
  if (suffix == "L" || suffix == "l") return {name, EAddressablePriority::Low};
  engine::Log::Warning(fmt::format(
      "[AddressableSettingsDataProvider] Unknown priority suffix ':{0}' in label '{1}'. Defaulting to Low.", suffix,
      raw));
  // An unknown suffix stays in the name: "hero:X" is returned as "hero:X" with Low.
  return entry;
}

// Localized content is looked up under two codes only: "RU" gives "ru", and anything else, an
// empty code included, gives "en".
std::string AddressableSettingsDataProvider::NormalizeResourceLanguageCode(std::string_view languageCode) {
  return engine::text::Equals(languageCode, "ru", engine::text::StringComparison::OrdinalIgnoreCase) ? "ru" : "en";
}

// Returns the first row when a district is listed twice. The pointer leads into _data, so it must
// not be kept across another InitializeConfig.
const AddressableSettingsData* AddressableSettingsDataProvider::FindRow(std::int32_t mapId) const {
  for (const AddressableSettingsData& row : _data)
    if (row.MapId == mapId) return &row;
  return nullptr;
}

std::string AddressableSettingsDataProvider::CurrentLanguageCode() const {
  return _localization.Value()->GetCurrentLanguageCode();
}

// Covers the district's own row only, keeps repeated names, and returns an empty list without a
// message when there is no row.
std::vector<std::string> AddressableSettingsDataProvider::PriorityLabels(std::int32_t mapId, Filter priority) const {
  std::vector<std::string> result;
  if (const AddressableSettingsData* row = FindRow(mapId)) addressable_settings_data_provider::AppendNames(row->PriorityLabels, priority, result, nullptr);
  return result;
}

// Collects from each row up to and including the district, in table order and without repeats.
// With rows 0, 1, 2 and 5, district 2 takes the first three; district 3 gets the same, as it needs
// no row of its own.
std::vector<std::string> AddressableSettingsDataProvider::AllActualPriorityLabels(std::int32_t mapId,
                                                                                  Filter priority) const {
  std::vector<std::string> result;
  std::set<std::string> seen;
  for (const AddressableSettingsData& row : _data)
    if (row.MapId <= mapId) addressable_settings_data_provider::AppendNames(row.PriorityLabels, priority, result, &seen);
  return result;
}

// The one lookup that logs an error for a district without a row; the others just return what they
// find.
std::vector<std::string> AddressableSettingsDataProvider::AdditionalLabels(std::int32_t mapId, Filter priority) const {
  std::vector<std::string> result;
  const AddressableSettingsData* row = FindRow(mapId);
  if (!row) {
    engine::Log::Error(fmt::format("Addressable settings for map {0} not found", mapId));
    return result;
  }
  addressable_settings_data_provider::AppendNames(row->AdditionalLabels, priority, result, nullptr);
  return result;
}

// The normalized code may stand anywhere in the name, but case counts there: a request for "RU"
// finds "map1_ru" and not "map1_RU".
std::vector<std::string> AddressableSettingsDataProvider::LocalizedLabels(std::int32_t mapId,
                                                                          const std::string& languageCode,
                                                                          Filter priority) const {
  std::vector<std::string> result;
  const AddressableSettingsData* row = FindRow(mapId);
  if (!row) return result;
  const std::string code = NormalizeResourceLanguageCode(languageCode);
  for (const LabelEntry& entry : row->LocalizedLabels)
    if ((!priority || entry.Priority == *priority) && entry.Name.find(code) != std::string::npos)
      result.push_back(entry.Name);
  return result;
}

// The forms without a priority pass nullopt, which turns the filter off; the forms with one differ
// in nothing else.
std::vector<std::string> AddressableSettingsDataProvider::GetPriorityLabels(std::int32_t mapId) const {
  return PriorityLabels(mapId, std::nullopt);
}

std::vector<std::string> AddressableSettingsDataProvider::GetAllActualPriorityLabels(std::int32_t mapId) const {
  return AllActualPriorityLabels(mapId, std::nullopt);
}

std::vector<std::string> AddressableSettingsDataProvider::GetAdditionalLabels(std::int32_t mapId) const {
  return AdditionalLabels(mapId, std::nullopt);
}

// The language is read at each call, so a switch of language shows in the next answer.
std::vector<std::string> AddressableSettingsDataProvider::GetLocalizedLabel(std::int32_t mapId) const {
  return LocalizedLabels(mapId, CurrentLanguageCode(), std::nullopt);
}

std::vector<std::string> AddressableSettingsDataProvider::GetLocalizedLabelByLanguage(
    std::int32_t mapId, const std::string& languageCode) const {
  return LocalizedLabels(mapId, languageCode, std::nullopt);
}

std::vector<std::string> AddressableSettingsDataProvider::GetPriorityLabels(std::int32_t mapId,
                                                                            EAddressablePriority priority) const {
  return PriorityLabels(mapId, priority);
}

std::vector<std::string> AddressableSettingsDataProvider::GetAllActualPriorityLabels(
    std::int32_t mapId, EAddressablePriority priority) const {
  return AllActualPriorityLabels(mapId, priority);
}

std::vector<std::string> AddressableSettingsDataProvider::GetAdditionalLabels(std::int32_t mapId,
                                                                              EAddressablePriority priority) const {
  return AdditionalLabels(mapId, priority);
}

std::vector<std::string> AddressableSettingsDataProvider::GetLocalizedLabel(std::int32_t mapId,
                                                                            EAddressablePriority priority) const {
  return LocalizedLabels(mapId, CurrentLanguageCode(), priority);
}

std::vector<std::string> AddressableSettingsDataProvider::GetLocalizedLabelByLanguage(
    std::int32_t mapId, const std::string& languageCode, EAddressablePriority priority) const {
  return LocalizedLabels(mapId, languageCode, priority);
}

std::vector<std::string> AddressableSettingsDataProvider::GetPriorityLabelsOutsideWindow(std::int32_t centerMapId,
                                                                                         std::int32_t window) const {
  // Subtracts in 64 bits, because the difference of two 32-bit indices may not fit in 32.
  const auto distance = [centerMapId](std::int32_t mapId) {
    return std::abs(static_cast<std::int64_t>(mapId) - centerMapId);
  };
  // Names used inside the window are gathered first, so a label shared with a distant district is
  // left out. With center 5 and window 1, rows 4 to 6 are inside: a label in rows 2 and 5 is not
  // returned, one found only in row 2 is. A negative window puts all rows outside.
  std::set<std::string> inside;
  for (const AddressableSettingsData& row : _data)
    if (distance(row.MapId) <= window)
      for (const LabelEntry& entry : row.PriorityLabels) inside.insert(entry.Name);
  std::vector<std::string> result;
  // Passing `inside` as the seen set does two jobs: it blocks the names in the window and keeps a
  // name from being added twice.
  for (const AddressableSettingsData& row : _data)
    if (distance(row.MapId) > window) addressable_settings_data_provider::AppendNames(row.PriorityLabels, std::nullopt, result, &inside);
  return result;
}

// The order is the district's own labels, then those of the current language, then the priority
// labels gathered up to this district. For `a, b`, then `b_ru`, then `a, c`, the result is `a, b,
// b_ru, c`. A district without a row logs one error here but still gets the priority labels of
// earlier rows.
std::vector<std::string> AddressableSettingsDataProvider::GetMapLabelsForLoad(std::int32_t mapId,
                                                                              EAddressablePriority priority) const {
  std::vector<std::string> result;
  std::set<std::string> seen;
  addressable_settings_data_provider::AppendUnique(AdditionalLabels(mapId, priority), result, seen);
  addressable_settings_data_provider::AppendUnique(LocalizedLabels(mapId, CurrentLanguageCode(), priority), result, seen);
  addressable_settings_data_provider::AppendUnique(AllActualPriorityLabels(mapId, priority), result, seen);
  return result;
}
