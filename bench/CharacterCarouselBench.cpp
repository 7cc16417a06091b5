// The first character choice's carousel while it shows: one frame of its spring, wrapped layout, scaling,
// tint and draw order over five portraits.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchSupport.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "hud/characterselection/CharacterScreen.h"

namespace character_carousel_bench {

// Calls a component's update outside the frame loop, so one call is timed alone: the member is named through
// a class derived from the component base, which the language allows, and dispatched virtually.
struct UpdateCall : engine::Component {
  static void On(engine::Component& component) { (component.*(&UpdateCall::Update))(); }
};

void BM_CharacterCarouselFrame(benchmark::State& state) {
  bench_support::Loop loop;
  CharacterSelection::RegisterCharacterScreenTemplate();
  engine::GameObject& root =
      engine::Instantiate(engine::Templates::Get(CharacterSelection::CharacterScreen::TemplateName));
  auto& screen = *root.GetComponent<CharacterSelection::CharacterScreen>();
  screen.heroIcons.resize(5, screen.heroIcons.front());
  screen.Show(true);
  loop.Frame();
  if (screen.drawers.size() != 5) {
    state.SkipWithError("the carousel has no five portraits");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    // A scroll now and then keeps the spring moving.
    if (++step % 30 == 0) screen.Scroll(1);
    UpdateCall::On(screen);
  }
}
BENCHMARK(BM_CharacterCarouselFrame)->Unit(benchmark::kMicrosecond);

}  // namespace character_carousel_bench
