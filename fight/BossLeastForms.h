#pragma once

#include <cstdint>
#include <memory>

#include <fmt/format.h>

#include "engine/Log.h"
#include "fight/IBossController.h"
#include "fight/IBossDataProvider.h"

// Least form until BossfightPlaceHolderDataProvider exists. No district has a boss (the shipped table is
// empty).
class BossDataProvider final : public IBossDataProvider {
 public:
  std::shared_ptr<const BossData> GetBossData(std::int32_t) const override { return nullptr; }
};

// Least form until BossBattleAnnouncement exists. The announcement is logged.
class BossController final : public IBossController {
 public:
  void ShowBossAnnouncement(std::int32_t districtIndex) override {
    engine::Log::Info(fmt::format("[BossController] Boss announcement of district {0}", districtIndex));
  }
  // Least form until GeneratedBossFightData exists. No district has a boss to generate.
  void GenerateBoss(std::int32_t) override {}
};
