#pragma once

#include <cstdint>
#include <memory>

#include "board/IHeroController.h"
#include "engine/di/Deps.h"
#include "player/IPlayerExperienceController.h"
#include "core/IPlayerStatsStorage.h"

// Experience is the Experience statistic. A gain that passes several levels grants the rewards of the
// final level only (seeds, then roubles and dollars) and announces that level once; a level lost through
// a negative value takes nothing back.
class PlayerExperienceController final : public IPlayerExperienceController {
 public:
  using Inject = engine::di::Deps<IPlayerStatsStorage, IHeroController>;
  using Interfaces = engine::di::Implements<IPlayerExperienceController>;

  PlayerExperienceController(std::shared_ptr<IPlayerStatsStorage> stats,
                             std::shared_ptr<IHeroController> heroController);

  engine::Event<std::int32_t, std::int32_t>& OnExperienceChangedEvent() override {
    return _onExperienceChangedEvent;
  }
  engine::Event<std::int32_t>& PlayerLevelChanged() override { return _playerLevelChanged; }
  std::int32_t Experience() const override;
  void AddExperience(std::int32_t value) override;
  void SetExperience(std::int32_t value) override;

 private:
  std::shared_ptr<IPlayerStatsStorage> _stats;
  std::shared_ptr<IHeroController> _heroController;
  engine::Event<std::int32_t, std::int32_t> _onExperienceChangedEvent;
  engine::Event<std::int32_t> _playerLevelChanged;
};
