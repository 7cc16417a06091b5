#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/IGangPresetDataProvider.h"
#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "fight/GangPresetData.h"
#include "startup/foundation/Initializables.h"

// The gang presets by id, indexed once from the GangPresets table in the configuration phase. A member
// whose rarity or class does not parse is dropped with its error; a row repeating an id is skipped with an
// error (the first row of the id stays), so one bad row never hides the rows after it.
class GangPresetDataProvider final : public IGangPresetDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IGangPresetDataProvider, IConfigDataProviderInitializer>;

  explicit GangPresetDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  std::vector<DromakInGangPreset> GetGangPreset(const std::string& gangId) override;

  // The members of one stored row, in order; unparsable members are logged and left out.
  static GangPresetData Converted(const GangPresetDataRaw& row);

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::map<std::string, std::vector<DromakInGangPreset>, std::less<>> _presets;
};
