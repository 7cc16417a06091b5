/*
 * Decides from live state alone whether the last absence was long enough for the offline bonus.
 * The hero's current level selects a bonus row, that row gives the threshold, and the time tracker
 * gives the length of the absence. Nothing in the condition row is read, so two rows of this type
 * give the same answer at the same moment.
 */
#pragma once

#include <memory>
#include <utility>

#include "board/IHeroController.h"
#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "features/homeinterior/IOfflineBonusDataProvider.h"
#include "player/IPlayerTimeTrackingController.h"

// Holds when the game was closed longer than the offline bonus of the hero's level asks before it is shown;
// false without a bonus row.
class OfflineBonusMinOfflineTimeToShowCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IPlayerTimeTrackingController, IOfflineBonusDataProvider,
                                  engine::di::Lazy<IHeroController>>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  OfflineBonusMinOfflineTimeToShowCondition(
      std::shared_ptr<IPlayerTimeTrackingController> playerTimeTrackingController,
      std::shared_ptr<IOfflineBonusDataProvider> offlineBonusDataProvider,
      engine::di::Lazy<IHeroController> heroController)
      : _playerTimeTrackingController(std::move(playerTimeTrackingController)),
        _offlineBonusDataProvider(std::move(offlineBonusDataProvider)),
        _heroController(std::move(heroController)) {}

  EConditionType Type() const override { return EConditionType::OfflineBonusMinOfflineTimeToShow; }
  bool IsSatisfied(const UniversalConditionsData& /*row*/) override {
    const OfflineBonusLevelConfigData* config =
        _offlineBonusDataProvider->GetConfigForLevel(_heroController->GetCurrentHeroLevel());
    // A level without a bonus row has no threshold to compare with, so this test must come before
    // the field is read.
    if (!config) return false;
    // The threshold is compared in seconds and must be exceeded: with 600, an absence of 600
    // seconds fails and 601 passes.
    return _playerTimeTrackingController->LastTimeGameOff().TotalSeconds() > config->MinOfflineTimeToShow;
  }

 private:
  std::shared_ptr<IPlayerTimeTrackingController> _playerTimeTrackingController;
  std::shared_ptr<IOfflineBonusDataProvider> _offlineBonusDataProvider;
  engine::di::Lazy<IHeroController> _heroController;
};
