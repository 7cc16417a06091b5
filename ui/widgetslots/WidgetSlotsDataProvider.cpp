/*
 * Turns the rows of the remote table into a map from slot id to its settings. `InitializeConfig`
 * fills the map and `TryGetSlot` answers from it alone, so lookups made earlier find nothing.
 * Changes to the remote table show only after another `InitializeConfig`.
 */
#include "ui/widgetslots/WidgetSlotsDataProvider.h"

#include <fmt/format.h>

#include <utility>

#include "config/ConfigRowType.h"
#include "engine/Log.h"
#include "engine/text/Text.h"

DROMAK_CONFIG_ROW_TYPE(WidgetSlotConfigRows);

namespace {
constexpr const char* kName = "WidgetSlotsDataProvider";
}

WidgetSlotsDataProvider::WidgetSlotsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

// `side` is written only on success. The parser also takes numbers, so `IsDefined` is needed to
// turn away a number that belongs to no side.
bool WidgetSlotsDataProvider::TryParseSide(const std::string& text, ESlotSide& side) {
  if (engine::text::IsNullOrWhiteSpace(text)) return false;
  ESlotSide parsed{};
  if (!engine::Enum::TryParse(text, parsed, true) || !engine::Enum::IsDefined(parsed)) return false;
  side = parsed;
  return true;
}

void WidgetSlotsDataProvider::InitializeConfig() {
  // Cleared before the table is fetched, so a repeated run never mixes old slots with new ones,
  // and a missing table leaves the map empty.
  _byId.clear();
  const auto rows = _remoteConfigs->GetData<WidgetSlotConfigRows>(ERemoteConfigs::WidgetSlots);
  if (!rows) {
    engine::Log::Error(fmt::format("[{0}] Remote config '{1}' is missing. No slots will be available.", kName,
                                   engine::Enum::ToString(ERemoteConfigs::WidgetSlots)));
    return;
  }
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const auto& row = (*rows)[i];
    if (!row) {
      engine::Log::Error(fmt::format("[{0}] Entry at index {1} is null. Skipped.", kName, i));
      continue;
    }
    if (row->Id.empty()) {
      engine::Log::Error(fmt::format("[{0}] Entry at index {1} has empty Id. Skipped.", kName, i));
      continue;
    }
    ESlotSide side{};
    if (!TryParseSide(row->Side, side)) {
      engine::Log::Error("[WidgetSlotsDataProvider] Entry '" + row->Id + "' has invalid Side='" + row->Side +
                         "'. Allowed: Left / Right (case-insensitive). Skipped.");
      continue;
    }
    // Checked after the side, so a rejected row does not claim its id: if the first row "a" has a
    // bad side and the second says "left", the second one is kept.
    if (_byId.contains(row->Id)) {
      engine::Log::Error("[WidgetSlotsDataProvider] Duplicate slot Id '" + row->Id +
                         "'. First occurrence wins.");
      continue;
    }
    _byId.emplace(row->Id, WidgetSlotConfigData{row->Id, row->Priority, side});
  }
}

// Hands out a copy; `slot` is left untouched when the id is unknown.
bool WidgetSlotsDataProvider::TryGetSlot(const std::string& slotId, WidgetSlotConfigData& slot) const {
  if (slotId.empty()) return false;
  const auto found = _byId.find(slotId);
  if (found == _byId.end()) return false;
  slot = found->second;
  return true;
}
