/*
 * Loads the lottery table into a row list in table order, plus a map from ID to position in that
 * list.
 */
#include "features/minigames/lottery/LotteryDataProvider.h"

#include <utility>

#include <fmt/format.h>

#include "config/ConfigRowType.h"
#include "engine/Log.h"

LotteryDataProvider::LotteryDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

// Starts from empty containers, so a repeated call replaces the old rows and a missing table
// leaves none.
void LotteryDataProvider::InitializeConfig() {
  _rows.clear();
  _byId.clear();
  const auto rows = _remoteConfigs->GetData<std::vector<LotteryTicketData>>(ERemoteConfigs::LotteryCards);
  if (!rows || rows->empty()) {
    engine::Log::Error("[LotteryDataProvider] LotteryCards config is empty.");
    return;
  }
  for (const LotteryTicketData& row : *rows) {
    if (_byId.contains(row.ID)) {
      engine::Log::Error(fmt::format("[LotteryDataProvider] A second LotteryCards row of ID {0} is skipped.", row.ID));
      continue;
    }
    // The size before the push is the new row's position: the first row gets 0.
    _byId.emplace(row.ID, _rows.size());
    _rows.push_back(row);
  }
}

std::string LotteryDataProvider::GetRewardId(std::int32_t ticketId) const {
  const auto found = _byId.find(ticketId);
  return found == _byId.end() ? std::string() : _rows[found->second].RewardIds;
}
