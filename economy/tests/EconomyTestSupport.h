/*
 * Builds the surroundings the economy tests run in: a container with the real economy installer,
 * real district and ticket services and a fake for player statistics. EconomyWorld resolves the
 * shared services once and keeps them for the tests, and PlayEventLog listens to the global play
 * events beside it. Both tie their work to their own lifetime, the log by unsubscribing and the
 * world by disposing its container.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/IPlayerStatsStorage.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/EconomyStorage.h"
#include "economy/currency/IEconomyStorage.h"
#include "economy/currency/IEnergyController.h"
#include "engine/di/Container.h"
#include "player/SessionTicketsCounter.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "worldmap/districts/DistrictRublesCounter.h"
#include "worldmap/districts/DistrictsStorage.h"
#include "worldmap/districts/MapsBalanceStorage.h"

namespace EconomyTests {

// Integer statistics live in a map, and one that was never set reads as 0. Dates are not kept: a
// write is dropped and a read gives MinValue.
class FakeStats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    const auto found = ints.find(stat);
    return found == ints.end() ? 0 : found->second;
  }
  void SetStat(EPlayerStatInt stat, std::int32_t value) override { ints[stat] = value; }
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return engine::DateTime::MinValue(); }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  engine::TimeSpan TotalTimeInGame() const override { return engine::TimeSpan::Zero(); }
  std::map<EPlayerStatInt, std::int32_t> ints;
};

// The play events the economy publishes, as (kind, entity, amount), in order.
struct PlayEventLog {
  struct Entry {
    std::string kind;
    std::int32_t entity;
    std::int32_t amount;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  // The object's address is the subscription key and the handlers capture it. The destructor must
  // therefore unsubscribe with the same key, and copies are forbidden.
  PlayEventLog() {
    MEvent::Subscribe<PlayEvent_Collect>(this, [this](const PlayEvent_Collect& e) {
      entries.push_back({"Collect", static_cast<std::int32_t>(e.entity), e.amount});
    });
    MEvent::Subscribe<PlayEvent_Spend>(this, [this](const PlayEvent_Spend& e) {
      entries.push_back({"Spend", static_cast<std::int32_t>(e.entity), e.amount});
    });
  }
  ~PlayEventLog() {
    MEvent::Unsubscribe<PlayEvent_Collect>(this);
    MEvent::Unsubscribe<PlayEvent_Spend>(this);
  }
  PlayEventLog(const PlayEventLog&) = delete;
  PlayEventLog& operator=(const PlayEventLog&) = delete;

  std::vector<Entry> entries;
};

// The economy's installer over a container with the services it looks up, reached through a service
// locator as in the game.
struct EconomyWorld {
  // All bindings are made before ResolveNonLazy starts creating objects, so the installer may come
  // before the services it looks up.
  EconomyWorld() {
    container.Install<EconomyInstaller>();
    container.Bind<IPlayerStatsStorage>().FromInstance(stats);
    container.BindInterfacesTo<SessionTicketsCounter>().AsSingle();
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    container.BindInterfacesTo<MapsBalanceStorage>().AsSingle();
    container.BindInterfacesTo<DistrictRublesCounter>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    storage = container.Resolve<IEconomyStorage>();
    data = std::dynamic_pointer_cast<EconomyStorage>(storage);
    energy = container.Resolve<IEnergyController>();
    districts = container.Resolve<IDistrictsStorage>();
    balances = container.Resolve<IMapsBalanceStorage>();
    // Counts changes from here on; tests set the counter back to 0 after their own setup.
    balances->OnValueChanged().Subscribe([this](EMapValueKind) { ++balanceChanges; });
  }
  // Disposes while the members are still alive, since they are destroyed after this body.
  ~EconomyWorld() { container.Dispose(); }

  // Initialised before the constructor body runs, which binds this very instance. Tests read
  // through it what the economy wrote.
  std::shared_ptr<FakeStats> stats = std::make_shared<FakeStats>();
  engine::di::Container container;
  std::shared_ptr<IEconomyStorage> storage;
  // The same storage as the save system sees it.
  std::shared_ptr<EconomyStorage> data;
  // The districts and their balances as the game keeps them; a new model has a rouble total for district 0.
  std::shared_ptr<IDistrictsStorage> districts;
  std::shared_ptr<IMapsBalanceStorage> balances;
  int balanceChanges = 0;
  std::shared_ptr<IEnergyController> energy;
};

}  // namespace EconomyTests
