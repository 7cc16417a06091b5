/*
 * Declares the source of the swap bounds, stakes and prizes for both thimbles games.
 * InitializeConfig must run before a game asks, because the getters read only the stored rows and
 * never go back to the remote config. The list getters return new lists, so callers may change
 * them freely.
 */
#pragma once

#include <memory>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/minigames/thimbles/IThimblesMinigameDataProvider.h"
#include "features/minigames/thimbles/ThimblesMinigameData.h"
#include "startup/foundation/Initializables.h"

namespace Thimbles_MiniGame {

// Reads ThimblesBids and ThimblesFree once, in the configuration phase.
class ThimblesMinigameDataProvider final : public IThimblesMinigameDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IThimblesMinigameDataProvider, IConfigDataProviderInitializer>;

  explicit ThimblesMinigameDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;

  // Both free bounds are 0 while the free table is empty.
  std::int32_t GetFreeMinSwaps() const override { return _freeMinSwaps; }
  std::int32_t GetFreeMaxSwaps() const override { return _freeMaxSwaps; }
  std::int32_t GetBidMinSwaps(Enums::EBidType type, Enums::EBidSize size) const override;
  std::int32_t GetBidMaxSwaps(Enums::EBidType type, Enums::EBidSize size) const override;
  std::vector<std::string> GetRewardIds() const override;
  std::vector<float> GetFreeMapScales() const override;
  float GetPercentage(Enums::EBidType type, Enums::EBidSize size) const override;
  float GetMultiplier(Enums::EBidType type, Enums::EBidSize size) const override;
  std::vector<Enums::EBidType> GetBidTypes() const override;
  std::vector<Enums::EBidSize> GetBidSizes() const override;

  // For tests and tools: the rows as read.
  void SetRows(std::vector<ThimblesMinigameBidsData> bids, std::vector<ThimblesMinigameData> free);

 private:
  // Null when no row matches the pair, so each caller checks before reading.
  const ThimblesMinigameBidsData* Row(Enums::EBidType type, Enums::EBidSize size) const;

  // May be null; both tables then count as empty.
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<ThimblesMinigameBidsData> _bids;
  std::vector<ThimblesMinigameData> _data;
  // Taken from the first entry of _data; SetRows is the place that keeps them in step with it.
  std::int32_t _freeMinSwaps = 0;
  std::int32_t _freeMaxSwaps = 0;
};

}  // namespace Thimbles_MiniGame
