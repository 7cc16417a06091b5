#pragma once

#include <memory>

#include "core/MEvent.h"
#include "engine/di/Deps.h"
#include "goals/PlayEvent.h"
#include "ui/IPlayerExperienceController.h"
#include "ui/IPlayerStatsStorage.h"

// Least form until the player's level lands: experience is the Experience statistic; a level reached
// grants nothing and raises nothing yet.
class PlayerExperienceController final : public IPlayerExperienceController {
 public:
  using Inject = engine::di::Deps<IPlayerStatsStorage>;
  explicit PlayerExperienceController(std::shared_ptr<IPlayerStatsStorage> stats)
      : _stats(std::move(stats)) {}

  std::int32_t Experience() const override { return _stats->GetStat(EPlayerStatInt::Experience); }
  void AddExperience(std::int32_t value) override {
    const std::int64_t sum = static_cast<std::int64_t>(Experience()) + value;
    // Saturates where a 32-bit sum would wrap around and lose the experience.
    _stats->SetStat(EPlayerStatInt::Experience,
                    static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX)));
    PlayEvent_Collect collect;
    collect.entity = Collectable::Exp;
    collect.amount = value;
    MEvent::Trigger(collect);
  }

 private:
  std::shared_ptr<IPlayerStatsStorage> _stats;
};
