// The booted game's frames as a player plays the board: ROLL tapped at its screen point whenever it takes a
// tap, the dice thrown and the hero walking, and every window a stop opens (a kiosk, a chance event, a
// fight, a prize, a level-up) answered with one of its buttons, as the play driver answers them.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "bench/BootedGame.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/GameUI.h"
#include "tests/support/AllocationCounter.h"
#include "ui/MButton.h"
#include "ui/UIScreenStack.h"

namespace roll_bench {

using bench_support::BootedGame;
using bench_support::SkipUnbooted;

// Plays between the measured frames: what it decides and taps is not counted, the frames that carry the
// taps and what they start are. Answers a view only once it has stood for half a second, as a player who
// reads it first.
class Player {
 public:
  explicit Player(std::uint32_t seed) : rng_(seed) {}

  // Whether the board's HUD is the view on top (no window, no fight).
  static bool OnTheBoard() {
    UIScreenStack* stack = UIScreenStack::Find();
    const std::optional<UIScreenStack::View> view = stack ? stack->TopView() : std::nullopt;
    return view && view->lowest;
  }

  void Act() {
    if (++framesSinceAct_ < 30) return;
    UIScreenStack* stack = UIScreenStack::Find();
    const std::optional<UIScreenStack::View> view = stack ? stack->TopView() : std::nullopt;
    if (!view || !UIScreenStack::AnyButtonOn(*view)) return;
    if (view->lowest) {
      HeroBehaviour* hero = Game::inst ? Game::inst->hero.get() : nullptr;
      GameUI* hud = GameUI::inst();
      const UIScreenStack::ViewButton* roll = UIScreenStack::FindButton(*view, "RollButton");
      if (!hero || hero->IsMoving() || !hud || !hud->rollButton || !roll || roll->off) return;
      engine::InputScript(1).Click(
          engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, hud->rollButton->transform().position()));
      framesSinceAct_ = 0;
      return;
    }
    std::vector<const UIScreenStack::ViewButton*> out;
    std::vector<const UIScreenStack::ViewButton*> usable;
    for (const UIScreenStack::ViewButton& button : view->buttons) {
      if (button.off || !button.object) continue;
      const std::string words = button.name + " " + button.label;
      if (std::regex_search(words, leftAlone_)) continue;
      usable.push_back(&button);
      if (std::regex_search(words, wayOut_)) out.push_back(&button);
    }
    const std::vector<const UIScreenStack::ViewButton*>& pool = !out.empty() && rng_() % 5 != 0 ? out : usable;
    if (pool.empty()) return;
    UIScreenStack::Press(*pool[rng_() % pool.size()]->object);
    framesSinceAct_ = 0;
  }

 private:
  std::mt19937 rng_;
  int framesSinceAct_ = 0;
  // The play driver's words for a button that leads out of a view, and for one a run leaves alone.
  const std::regex wayOut_{"close|back|exit|skip|next|ok\\b|continue|claim|collect|confirm|later|no\\b|cancel|"
                           "done|accept|got ?it|tap|leave|home|return",
                           std::regex::icase};
  const std::regex leftAlone_{"quit|purchase|restore|delete|reset|signin|sign in|link|terms|privacy|support|"
                              "language|lang\\b|lottery",
                              std::regex::icase};
};

// One frame of play on the board from a player past the tutorials: the minute measured (after a minute of
// the same play, so that the first loads of the windows are behind it) takes in a dozen rolls with their
// dice, walks and stops. Counts the main thread's heap allocations per frame, the rolls, and the share of
// frames that allocated; unlike the walk alone it does not fail on an allocation, since opening a window
// builds its view.
void BM_RollFrame(benchmark::State& state) {
  BootedGame game(/*pastTheTutorials=*/true);
  if (!game.Booted()) {
    SkipUnbooted(state, "the game did not boot");
    return;
  }
  std::int64_t rolls = 0;
  HeroBehaviour::OnHeroStartedMoving.Subscribe(&rolls, [&rolls](std::int32_t) { ++rolls; });
  Player player(static_cast<std::uint32_t>(state.range(0)));
  for (int i = 0; i < 60 * 60; ++i) {
    player.Act();
    game.Frame();
  }
  rolls = 0;
  // Frames on the board (the HUD on top: the dice, the walk, the stops' effects) and frames of the windows and
  // fights a stop opens, counted apart.
  struct Share {
    std::int64_t frames = 0;
    std::int64_t allocating = 0;
    std::size_t allocations = 0;
  };
  Share board;
  Share windows;
  for (auto _ : state) {
    state.PauseTiming();
    player.Act();
    Share& share = Player::OnTheBoard() ? board : windows;
    state.ResumeTiming();
    testing_support::AllocationScope scope;
    game.Frame();
    const std::size_t count = scope.Count();
    share.allocations += count;
    share.allocating += count > 0 ? 1 : 0;
    ++share.frames;
  }
  HeroBehaviour::OnHeroStartedMoving.UnsubscribeAll(&rolls);
  const auto perFrame = [](double count, std::int64_t frames) { return frames ? count / static_cast<double>(frames) : 0.0; };
  state.counters["rolls"] = static_cast<double>(rolls);
  state.counters["allocs_per_frame"] = perFrame(static_cast<double>(board.allocations + windows.allocations),
                                                board.frames + windows.frames);
  state.counters["board_frames"] = static_cast<double>(board.frames);
  state.counters["board_allocating"] = static_cast<double>(board.allocating);
  state.counters["board_allocs_per_frame"] = perFrame(static_cast<double>(board.allocations), board.frames);
  state.counters["window_frames"] = static_cast<double>(windows.frames);
  state.counters["window_allocating"] = static_cast<double>(windows.allocating);
  state.counters["window_allocs_per_frame"] = perFrame(static_cast<double>(windows.allocations), windows.frames);
}
BENCHMARK(BM_RollFrame)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(60 * 60);

}  // namespace roll_bench
