#pragma once

#include <cstdint>
#include <memory>

#include "board/IGrannyController.h"
#include "config/conditions/IMiscInfoDataProvider.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Deps.h"

// Grants the granny's seeds through the reward controller, which also shows them.
// Least form until the granny's window and rewarded ads land: no offer to multiply the seeds.
class GrannyController final : public IGrannyController {
 public:
  using Inject = engine::di::Deps<IMiscInfoDataProvider, IRewardController>;
  using Interfaces = engine::di::Implements<IGrannyController>;

  GrannyController(std::shared_ptr<IMiscInfoDataProvider> miscInfoDataProvider,
                   std::shared_ptr<IRewardController> rewardController);

  // GrannySeedsPerEdge × (dieA + dieB) seeds, twice that on a double, with mechanic Map and detail Granny.
  engine::Task<> OnRollDice(std::int32_t dieA, std::int32_t dieB) override;

 private:
  std::shared_ptr<IMiscInfoDataProvider> _miscInfoDataProvider;
  std::shared_ptr<IRewardController> _rewardController;
};
