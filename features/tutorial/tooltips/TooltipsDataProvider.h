#pragma once

#include <map>
#include <memory>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/tutorial/tooltips/ITooltipsDataProvider.h"
#include "startup/foundation/Initializables.h"

// Reads the Tooltips table once, in the configuration phase, into one row per place. A bad row is logged
// and skipped or repaired (an unknown mode left out, an unknown side read as Auto); a second row for a
// place is logged and skipped, the first one kept.
class TooltipsDataProvider final : public ITooltipsDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<ITooltipsDataProvider, IConfigDataProviderInitializer>;

  explicit TooltipsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  const TooltipData* GetTooltipData(EPlaceHolder target) const override;

  // The rows read into the map, as InitializeConfig does with the table's rows.
  void Load(const std::vector<TooltipDataRaw>& rows);

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::map<EPlaceHolder, TooltipData> _data;
};
