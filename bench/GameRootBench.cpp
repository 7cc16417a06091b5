// The game root's per-frame work once the game is ready, its subsystems idle: the main tick and the late
// tick run in every frame of play.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/Game.h"
#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "startup/foundation/StartupBlackBox.h"

namespace game_root_bench {

// The HUD on the board and a camera with nothing to follow.
class IdleBoard : public IBoardLateTicker {
 public:
  bool HudShowsBoard() const override { return true; }
  void LateTick() override { benchmark::ClobberMemory(); }
};

void BM_ReadyRootTickAndLateTick(benchmark::State& state) {
  engine::TestDataFolder data;
  StartupBlackBox::Testing::Reset();
  auto source = std::make_shared<engine::VirtualTimeSource>();
  engine::TimeSource::Set(source);
  {
    engine::Player player;
    player.Boot();
    Game::Testing::Reset();
    auto& root = engine::GameObject::Create(Game::TemplateName);
    Game& game = root.AddComponent<Game>();
    game.Construct({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                   {}, {}, {}, {}, {}, {}, {}, {});
    game.boardView = std::make_shared<IdleBoard>();
    Game::loadState = LoadState::Ready;
    Game::gameMode = GameMode::Vovurido;
    for (auto _ : state) {
      source->Advance(engine::TimeSpan::FromTicks(engine::TicksPerSecond / 60));
      game.Tick();
      game.LateTick();
    }
    Game::Testing::Reset();
  }
  engine::TimeSource::ResetToReal();
  StartupBlackBox::Testing::Reset();
}
BENCHMARK(BM_ReadyRootTickAndLateTick)->Unit(benchmark::kNanosecond);

}  // namespace game_root_bench
