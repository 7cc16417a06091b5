#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/serialization/Record.h"

// A row of the AddressableSettings table: one district's content labels, each list a text of entries
// "name[:H|M|L]" separated by commas.
struct AddressableSettingsDataRaw {
  // The district index, 0-based; a row without one is refused when the table is read.
  std::optional<std::int32_t> MapId;
  // The district's own content.
  std::string AdditionalLabels;
  // Content that stays useful from this district on.
  std::string PriorityLabels;
  // The district's language-specific content; an entry belongs to the languages whose code it contains.
  std::string LocalizedLabels;

  DROMAK_RECORD(AddressableSettingsDataRaw, MapId, AdditionalLabels, PriorityLabels, LocalizedLabels)

  friend bool operator==(const AddressableSettingsDataRaw&, const AddressableSettingsDataRaw&) = default;
};

// One content label and how urgently it is loaded.
struct LabelEntry {
  std::string Name;
  EAddressablePriority Priority = EAddressablePriority::Low;

  friend bool operator==(const LabelEntry&, const LabelEntry&) = default;
};

// A parsed row; each list keeps the entries in the order of the text.
struct AddressableSettingsData {
  std::int32_t MapId = 0;
  std::vector<LabelEntry> AdditionalLabels;
  std::vector<LabelEntry> PriorityLabels;
  std::vector<LabelEntry> LocalizedLabels;
};
