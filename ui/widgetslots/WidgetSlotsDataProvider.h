#pragma once

#include <map>
#include <memory>
#include <string>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"
#include "ui/widgetslots/IWidgetSlotsDataProvider.h"

// Reads the WidgetSlots table once, in the configuration phase of the start-up. Bad rows are logged and
// skipped; a missing table is logged and declares no slot, so every placement is refused.
class WidgetSlotsDataProvider final : public IWidgetSlotsDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IWidgetSlotsDataProvider, IConfigDataProviderInitializer>;

  explicit WidgetSlotsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  bool TryGetSlot(const std::string& slotId, WidgetSlotConfigData& slot) const override;

  // Trimmed, letter case ignored; the decimal values of the sides are accepted too.
  static bool TryParseSide(const std::string& text, ESlotSide& side);

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::map<std::string, WidgetSlotConfigData> _byId;
};
