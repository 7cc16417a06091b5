#pragma once

#include <memory>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/passes/dromakpass/DromakPassData.h"
#include "startup/foundation/Initializables.h"

// Least form until DailysDataProvider exists. Reads the pass quest rows as they are, without building quests from them.
class DromakPassQuestRows final : public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<DromakPassQuestRows, IConfigDataProviderInitializer>;

  explicit DromakPassQuestRows(std::shared_ptr<IRemoteConfigs> remoteConfigs) : _remoteConfigs(std::move(remoteConfigs)) {}

  void InitializeConfig() override {
    _rows = _remoteConfigs->GetData<std::vector<DromakPassQuestDataRaw>>(ERemoteConfigs::DromakPassQuests);
  }
  // Empty before the table is read or without it.
  const std::vector<DromakPassQuestDataRaw>& Rows() const {
    static const std::vector<DromakPassQuestDataRaw> none;
    return _rows ? *_rows : none;
  }

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::shared_ptr<const std::vector<DromakPassQuestDataRaw>> _rows;
};
