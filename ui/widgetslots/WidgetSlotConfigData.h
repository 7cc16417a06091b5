#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"
#include "ui/widgetslots/ESlotSide.h"

// One row of the WidgetSlots table as it arrives.
struct WidgetSlotConfigDataRaw {
  // Compared ordinally and with letter case; not trimmed.
  std::string Id;
  // The order within the side.
  std::int32_t Priority = 0;
  // "Left" or "Right", letter case ignored.
  std::string Side;

  DROMAK_RECORD(WidgetSlotConfigDataRaw, Id, Priority, Side)
};

// The table as read: a JSON null row stays an empty entry, so that it can be reported by its index.
using WidgetSlotConfigRows = std::vector<std::optional<WidgetSlotConfigDataRaw>>;

// A validated slot.
struct WidgetSlotConfigData {
  std::string Id;
  std::int32_t Priority = 0;
  ESlotSide Side = ESlotSide::Right;

  friend bool operator==(const WidgetSlotConfigData&, const WidgetSlotConfigData&) = default;
};
