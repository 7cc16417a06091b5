/*
 * Shared set-up for the player tests: a container with the real statistics and economy services, a
 * hero controller driven by a small table, and a recorder for play events. StatsWorld binds
 * everything and hands out the statistics storage and the hero controller. The hero level is not
 * stored anywhere but worked out from the Experience statistic on each request, so a change to the
 * statistic moves the level at once.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/IHeroController.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "economy/currency/EconomyInstaller.h"
#include "engine/di/Container.h"
#include "core/playevents/PlayEvent.h"
#include "core/IPlayerStatsStorage.h"
#include "player/PlayerStatsInstaller.h"
#include "player/PlayerStatsModel.h"
#include "playerdata/ModelType.h"
#include "playerdata/SaveJsonSettings.h"
#include "worldmap/districts/DistrictsStorage.h"
#include "worldmap/districts/MapsBalanceStorage.h"

namespace player_testing {

inline std::shared_ptr<PlayerStatsModel> ReadStatsModel(const std::string& text) {
  return ModelType::Of<PlayerStatsModel>()
      .Read(std::string_view(text), SaveJsonSettings())
      .As<PlayerStatsModel>();
}

// Levels from a small table over the Experience statistic: the last row whose experience is reached.
class TableHeroController final : public IHeroController {
 public:
  using Inject = engine::di::Deps<IPlayerStatsStorage>;
  // The storage is shared with the rest of the container, so levels follow writes made by other
  // services.
  explicit TableHeroController(std::shared_ptr<IPlayerStatsStorage> stats) : _stats(std::move(stats)) {}

  void Init() override {}
  // Runs through all rows without stopping, so the last match wins and the rows must be sorted by
  // rising ExpRequired. With 120 experience rows 1 and 2 match and the result is 2, while a
  // negative value matches none and gives 0.
  std::int32_t GetCurrentHeroLevel() const override {
    std::int32_t level = 0;
    for (const HeroLevelInfoData& row : rows)
      if (row.ExpRequired <= _stats->GetStat(EPlayerStatInt::Experience)) level = row.Level;
    return level;
  }
  HeroLevelInfoData GetHeroInfo(std::int32_t level) const override {
    for (const HeroLevelInfoData& row : rows)
      if (row.Level == level) return row;
    // A level outside the table, such as 0 below the first row, gives a default row instead of an
    // error.
    return {};
  }
  HeroLevelInfoData GetCurrentHeroInfo() const override { return GetHeroInfo(GetCurrentHeroLevel()); }
  std::int32_t GetHeroLevelsCount() const override { return static_cast<std::int32_t>(rows.size()); }

  // {Level, ExpRequired, MaxEnergy, Seeds, Rubles, Dollars}
  std::vector<HeroLevelInfoData> rows{
      {1, 0, 50, 0, 0, 0}, {2, 100, 55, 5, 1000, 10}, {3, 250, 60, 7, 3000, 30}};

 private:
  std::shared_ptr<IPlayerStatsStorage> _stats;
};

// The collect and reach-level play events, in order, as "Collect Exp 5" and "ReachLevel".
struct PlayEventLog {
  PlayEventLog() {
    // The object's own address is the subscription key, which the destructor uses again to
    // unsubscribe.
    MEvent::Subscribe<PlayEvent_Collect>(this, [this](const PlayEvent_Collect& e) {
      lines.push_back("Collect " + engine::Enum::ToString(e.entity) + " " + std::to_string(e.amount));
    });
    MEvent::Subscribe<PlayEvent_ReachLevel>(
        this, [this](const PlayEvent_ReachLevel&) { lines.push_back("ReachLevel"); });
  }
  // The handlers hold this object's address, so they must be gone before it is destroyed.
  ~PlayEventLog() {
    MEvent::Unsubscribe<PlayEvent_Collect>(this);
    MEvent::Unsubscribe<PlayEvent_ReachLevel>(this);
  }
  // A copy would have a different address from the one subscribed and would record nothing, so
  // copying is ruled out.
  PlayEventLog(const PlayEventLog&) = delete;
  PlayEventLog& operator=(const PlayEventLog&) = delete;
  std::vector<std::string> lines;
};

// The statistics installer with the economy it pays level rewards through, reached through a service
// locator as in the game.
struct StatsWorld {
  StatsWorld() {
    container.Install<PlayerStatsInstaller>();
    // Bound as a single instance, so the controller kept in hero is the same one other services
    // receive.
    container.Bind<IHeroController>().To<TableHeroController>().AsSingle();
    container.Install<EconomyInstaller>();
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    container.BindInterfacesTo<MapsBalanceStorage>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    // Runs after all bindings are in place, because creating the eager services may need any of
    // them.
    container.ResolveNonLazy();
    stats = container.Resolve<IPlayerStatsStorage>();
    // Cast back to the concrete type so that tests can reach rows. The pointer would be null if
    // another controller were bound.
    hero = std::dynamic_pointer_cast<TableHeroController>(container.Resolve<IHeroController>());
  }
  // Disposes the services while stats and hero still hold theirs, since members are destroyed only
  // after this body has run.
  ~StatsWorld() { container.Dispose(); }

  engine::di::Container container;
  std::shared_ptr<IPlayerStatsStorage> stats;
  std::shared_ptr<TableHeroController> hero;
};

}  // namespace player_testing
