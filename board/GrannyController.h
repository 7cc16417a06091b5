#pragma once

#include <cstdint>
#include <memory>

#include "board/IGrannyController.h"
#include "config/conditions/IMiscInfoDataProvider.h"
#include "engine/di/Deps.h"

// Least form until the granny's rewards land: the seeds are credited straight through the economy, with
// no rewarded-ad offer and no reward window.
class GrannyController final : public IGrannyController {
 public:
  using Inject = engine::di::Deps<IMiscInfoDataProvider>;
  using Interfaces = engine::di::Implements<IGrannyController>;

  explicit GrannyController(std::shared_ptr<IMiscInfoDataProvider> miscInfoDataProvider);

  // GrannySeedsPerEdge × (dieA + dieB) seeds, twice that on a double, with mechanic Map and detail Granny.
  engine::Task<> OnRollDice(std::int32_t dieA, std::int32_t dieB) override;

 private:
  std::shared_ptr<IMiscInfoDataProvider> _miscInfoDataProvider;
};
