#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/DateTime.h"
#include "engine/di/Deps.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpStorages.h"

// Refreshes of the PvP opponent list. Grants a free refresh once the cooldown is over, else a paid
// one in dollars at min(default + step × paid refreshes of the UTC day, max).
class PvpRefreshController final : public IPvpRefreshController {
 public:
  using Inject = engine::di::Deps<IPvpEventParamsProvider, IPvpRefreshStorage>;
  using Interfaces = engine::di::Implements<IPvpRefreshController>;

  PvpRefreshController(std::shared_ptr<IPvpEventParamsProvider> params, std::shared_ptr<IPvpRefreshStorage> storage);

  engine::Event<>& OnRefreshGranted() override { return _onRefreshGranted; }
  bool TryRefresh() override;
  std::optional<std::int32_t> PaidPrice(engine::DateTime nowUtc) const override;

 private:
  std::shared_ptr<IPvpEventParamsProvider> _params;
  std::shared_ptr<IPvpRefreshStorage> _storage;
  engine::Event<> _onRefreshGranted;
};
