#pragma once

#include <string>

#include "ui/widgetslots/WidgetSlotConfigData.h"

// The widget slots the configuration declares, by slot id.
class IWidgetSlotsDataProvider {
 public:
  virtual ~IWidgetSlotsDataProvider() = default;
  // False for an empty id and for an id the table does not declare (ids compare with letter case).
  virtual bool TryGetSlot(const std::string& slotId, WidgetSlotConfigData& slot) const = 0;
};
