// The game root's energy accrual as every frame of play runs it: energy below the maximum, the running
// period far from its end, so nothing falls due.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "board/Game.h"
#include "board/IHeroController.h"
#include "config/IMiscInfoDataProvider.h"
#include "core/ServiceLocator.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/di/Container.h"
#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "startup/foundation/StartupBlackBox.h"

namespace energy_bench {

// Supplies the cooldown as the one setting that exists; HasValue and GetValue agree on this for
// every type.
class Misc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  // The pointer refers to a member, so it is valid only as long as this object lives.
  const engine::Value* GetValue(EMiscType type) const override {
    return type == EMiscType::TurnCooldownTime ? &cooldown : nullptr;
  }
  bool HasValue(EMiscType type) const override { return type == EMiscType::TurnCooldownTime; }
  engine::Value cooldown{125};
};

// A hero fixed at level 1, with the same maximum energy for whichever level is asked.
class FirstLevel final : public IHeroController {
 public:
  void Init() override {}
  std::int32_t GetCurrentHeroLevel() const override { return 1; }
  HeroLevelInfoData GetHeroInfo(std::int32_t level) const override {
    HeroLevelInfoData info;
    info.Level = level;
    // Must stay above the 10 units the benchmark starts with, or the energy would no longer be
    // below its maximum.
    info.MaxEnergy = 50;
    return info;
  }
  HeroLevelInfoData GetCurrentHeroInfo() const override { return GetHeroInfo(1); }
  std::int32_t GetHeroLevelsCount() const override { return 1; }
};

void BM_AccrueEnergyIdleFrame(benchmark::State& state) {
  engine::TestDataFolder data;
  StartupBlackBox::Testing::Reset();
  auto source = std::make_shared<engine::VirtualTimeSource>();
  // The virtual clock is installed before the player is created and outlasts it, as the inner
  // scope ends before ResetToReal.
  engine::TimeSource::Set(source);
  {
    engine::Player player;
    player.Boot();
    engine::di::Container economy;
    economy.Install<EconomyInstaller>();
    economy.Install<ServiceLocatorInstaller>();
    // The economy must be resolved before the service locator is asked for IEnergyController
    // further down.
    economy.ResolveNonLazy();
    Game::Testing::Reset();
    auto& root = engine::GameObject::Create(Game::TemplateName);
    Game& game = root.AddComponent<Game>();
    game.Construct({}, {}, {}, {}, engine::di::Optional<IMiscInfoDataProvider>(std::make_shared<Misc>()),
                   engine::di::Optional<IHeroController>(std::make_shared<FirstLevel>()), {}, {}, {}, {}, {}, {}, {}, {},
                   {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    Game::loadState = LoadState::Ready;
    // Ten of fifty units leaves room to accrue. The value is set before the first regen
    // calculation, which therefore starts from it.
    ServiceLocator::Instance()->Get<IEnergyController>()->SetEnergyWithoutNotify(10);
    game.CalculateEnergyRegen(true);
    // Counts frames to bound the clock: after 5,999 steps it is about 99.98 seconds on, and frame
    // 6,000 takes off 100 seconds before adding its own step, which lands close to the start
    // again. The drift therefore stays under 100 seconds however many iterations run.
    std::int64_t frames = 0;
    for (auto _ : state) {
      // A 60 Hz frame; the clock goes back to the period's start before a unit could fall due.
      if (++frames % 6000 == 0) source->AdvanceWallClock(engine::TimeSpan::FromTicks(-100 * engine::TicksPerSecond));
      source->AdvanceWallClock(engine::TimeSpan::FromTicks(engine::TicksPerSecond / 60));
      game.AccrueEnergy(false);
    }
    // Game's static state is reset and the economy disposed while the player still exists; the
    // player goes at the end of the scope.
    Game::Testing::Reset();
    economy.Dispose();
  }
  engine::TimeSource::ResetToReal();
  StartupBlackBox::Testing::Reset();
}
BENCHMARK(BM_AccrueEnergyIdleFrame)->Unit(benchmark::kNanosecond);

}  // namespace energy_bench
