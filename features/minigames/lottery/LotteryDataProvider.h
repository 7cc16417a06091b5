#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/minigames/lottery/ILotteryDataProvider.h"
#include "startup/foundation/Initializables.h"

// Reads the LotteryCards table in the configuration phase. A row whose ID an earlier row already holds is
// logged and skipped, so the index stays one row per ID.
class LotteryDataProvider final : public ILotteryDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<ILotteryDataProvider, IConfigDataProviderInitializer>;

  explicit LotteryDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;
  std::vector<LotteryTicketData> GetAllTickets() const override { return _rows; }
  std::string GetRewardId(std::int32_t ticketId) const override;

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<LotteryTicketData> _rows;
  std::map<std::int32_t, std::size_t> _byId;
};
