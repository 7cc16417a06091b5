#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/minigames/fortunewheel/IFortuneWheelDataProvider.h"
#include "features/minigames/fortunewheel/NewFortuneWheelData.h"
#include "startup/foundation/Initializables.h"

class ILootboxDataProvider;

// Reads the WheelOfFortune table once, in the configuration phase, and builds the prize list from the
// lootbox catalogue on its first read. A row whose Segment names no row of the table gets no prize.
class FortuneWheelDataProvider final : public IFortuneWheelDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, engine::di::Lazy<ILootboxDataProvider>>;
  using Interfaces = engine::di::Implements<IFortuneWheelDataProvider, IConfigDataProviderInitializer>;

  FortuneWheelDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                           engine::di::Lazy<ILootboxDataProvider> lootboxes);

  void InitializeConfig() override;

  const Prizes& SegmentPrizes() override;
  std::int32_t SegmentsCount() const override { return static_cast<std::int32_t>(_rows.size()); }
  float GetWeight(std::int32_t segmentIndex) const override;
  float GetWeightMod(std::int32_t segmentIndex) const override;
  bool IsOnTheEdge(std::int32_t segmentIndex) const override;

 private:
  const NewFortuneWheelData* Row(std::int32_t segmentIndex) const;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  engine::di::Lazy<ILootboxDataProvider> _lootboxes;
  std::vector<NewFortuneWheelData> _rows;
  std::vector<std::string> _rewardIds;
  std::optional<Prizes> _prizes;
};
