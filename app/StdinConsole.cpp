#include "app/StdinConsole.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "app/ScreenCommands.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "content/LoadingSpinnerView.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/console/DebugConsole.h"
#include "engine/console/StdinFrontEnd.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "fight/FightManager.h"
#include "startup/foundation/GameConfigSO.h"

namespace app {

bool GameReadyForCommands() {
  return Game::GameIsReady();
}

namespace {

// A screen waits for the player before the game is ready: a prompt the boot holds on.
bool BootPromptWaits() {
  return !Game::GameIsReady() && WaitingScreenLine().has_value();
}

// What a boot prompt answers: the commands the console lets run before the game is ready (a tap on one of
// its buttons, the end of the run) and the quit at the end of input.
bool AnswersABootPrompt(const engine::console::DebugConsole& console, const std::string& next) {
  return next.find_first_not_of(' ') == std::string::npos || console.RunsBeforeReady(next);
}

}  // namespace

bool ReadyForCommand(const engine::console::DebugConsole& console, const std::string& next) {
  return GameReadyForCommands() || (AnswersABootPrompt(console, next) && BootPromptWaits());
}

namespace {

// Unscaled seconds a screen that waits for a tap stays the same, with the same buttons, before its own
// motion (a pulse replayed over and over, which never ends) is no longer waited for; its opening
// animation has ended by then.
constexpr double kStillScreenSeconds = 1.0;

// The waiting screen seen last and since when.
struct StillScreen {
  std::string line;
  double since = 0;
};
StillScreen stillScreen;

// Whether the waiting screen on top (if any) has stood unchanged for kStillScreenSeconds.
bool WaitingScreenStandsStill(const std::optional<std::string>& line) {
  const double now = engine::Time::unscaledTimeAsDouble();
  if (!line) {
    stillScreen = {};
    return false;
  }
  if (*line != stillScreen.line || now < stillScreen.since) stillScreen = {*line, now};
  return now - stillScreen.since >= kStillScreenSeconds;
}

// What a tap starts shows within a moment (a window that opens once its content is there, a view that
// closes): for kAfterPressSeconds after a press, and after each change of the views shown in the
// kPressWatchSeconds that follow it, the game has not settled yet.
constexpr double kAfterPressSeconds = 0.5;
constexpr double kPressWatchSeconds = 5.0;
StillScreen shownSincePress;

bool ShownViewsStandStillAfterPress() {
  const double now = engine::Time::unscaledTimeAsDouble();
  const double pressed = LastPressSeconds();
  const auto shown = ShownViewNow();
  const std::string said = shown ? shown->said : std::string();
  if (said != shownSincePress.line || now < shownSincePress.since) shownSincePress = {said, now};
  if (now < pressed || now - pressed >= kPressWatchSeconds) return true;
  return now - std::max(pressed, shownSincePress.since) >= kAfterPressSeconds;
}

}  // namespace

bool GameSettled() {
  if (!GameReadyForCommands() || engine::MainThread::PendingCount() > 0) return false;
  // A screen's content still loading behind the loading overlay (the quest window's after a tap on a
  // quest) opens by itself once it is there: the next command waits for that screen.
  if (const auto* overlay = engine::Object::FindObjectOfType<LoadingSpinnerView>(true);
      overlay && (overlay->IsInputLockedFlag() || overlay->IsVisibleFlag()))
    return false;
  if (!ShownViewsStandStillAfterPress()) return false;
  // A fight's rounds play by themselves once it has started. A board fight's end plays out until the fight is
  // cleared away; a raid fight's fighters stay on the street after it, under the raid's own end screens, which
  // the rule for the raid below waits for.
  const bool raid = Game::gameMode == GameMode::Raid;
  if (const FightManager* fight = FightManager::inst.get();
      fight && fight->hasInitFighters && (!fight->hasFinished || !raid))
    return false;
  const auto waiting = WaitingScreenLine();
  const bool stillScreen = WaitingScreenStandsStill(waiting);
  // An endless loop (a pulse, a spin) plays on a still screen; it never ends, so it is not waited for.
  if (engine::tween::TweenManager::Instance().EndingPlayingCount() > 0 && !stillScreen) return false;
  const auto* game = Game::inst.get();
  if (game && game->IsDistrictChangeRunning()) return false;
  // The raid plays by itself between the screens it waits on (a fight's end until its window shows, the
  // squad's walk to the next stage, the way back to the board): it has settled only on such a screen.
  if (raid) return waiting.has_value();
  const auto* hero = game ? game->hero.get() : nullptr;
  if (!hero || (hero->state == EHeroState::None && !hero->IsMoving())) return true;
  // A still hero held by a screen that waits for a tap (a chance event, a fight's screens, a popup that
  // opened by itself while the hero walked, which halts the walk where it is) waits for the player: the
  // game has settled on that screen.
  const bool still = !hero->IsMoving() || hero->state == EHeroState::ViewingCard;
  return still && waiting.has_value();
}

bool SettledForCommand(const engine::console::DebugConsole& console, const std::string& next) {
  if (GameReadyForCommands()) return GameSettled();
  if (!AnswersABootPrompt(console, next) || !BootPromptWaits() || engine::MainThread::PendingCount() > 0) return false;
  const bool stillScreen = WaitingScreenStandsStill(WaitingScreenLine());
  return ShownViewsStandStillAfterPress() && stillScreen;
}

namespace {

// Says once, each time the game settles on a screen that waits for the player, which screen it is and
// which buttons it offers: again when the screen or its buttons change, and again when the same screen
// waits anew, after a command ran (a tap that showed a dialogue's next line) or after the views shown
// changed while the game played out (a second chance event like the first), so that a script that answers
// each line is never left without one.
void WatchWaitingScreens(engine::Player& player, std::shared_ptr<const engine::console::DebugConsole> console,
                         std::function<void(const std::string&)> write, std::shared_ptr<bool> stopped) {
  struct Watch {
    std::string said;
    // Since the last line: the views shown changed, or the console ran a command.
    bool anew = false;
    std::string seen;
    std::uint64_t linesRun = 0;
  };
  player.Schedule(engine::PlayerLoopTiming::Update,
                  [console = std::move(console), write = std::move(write), stopped = std::move(stopped),
                   watch = Watch()]() mutable {
                    if (*stopped) return true;
                    if (console->LinesRun() != watch.linesRun) {
                      watch.linesRun = console->LinesRun();
                      watch.anew = true;
                    }
                    auto shown = ShownViewNow();
                    const std::string seen = shown ? shown->said : std::string();
                    if (seen != watch.seen) {
                      watch.seen = seen;
                      watch.anew = true;
                    }
                    if (!shown) {
                      watch.said.clear();
                      return false;
                    }
                    if (!SettledForCommand(*console, {})) return false;
                    if (shown->said != watch.said || watch.anew) {
                      watch.said = shown->said;
                      watch.anew = false;
                      write("[UI] " + shown->line);
                    }
                    return false;
                  });
}

}  // namespace

std::unique_ptr<engine::console::StdinFrontEnd> StartStdinConsole(
    engine::di::Container& appContainer, bool quitAtEndOfInput, int fd,
    std::function<void(const std::string&)> write) {
  const auto config = appContainer.Resolve<GameConfigSO>();
  if (!config || !config->ConsoleEnabled) {
    engine::Log::Info(
        "[App] This build has no debug console, so it reads no commands from standard input: stop it with "
        "Ctrl+C, or give --frames N.");
    return nullptr;
  }
  if (!write) {
    write = [](const std::string& line) {
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fputc('\n', stdout);
      std::fflush(stdout);
    };
  }
  const auto console = appContainer.Resolve<engine::console::DebugConsole>();
  auto front = std::make_unique<engine::console::StdinFrontEnd>(console, fd, write);
  front->SetQuitAtEndOfInput(quitAtEndOfInput);
  front->SetGates([console](const std::string& next) { return ReadyForCommand(*console, next); },
                  [console](const std::string& next) { return SettledForCommand(*console, next); });
  front->Start();
  if (auto* player = engine::Player::Current()) {
    auto stopped = std::make_shared<bool>(false);
    player->shutdown.Add([stopped] { *stopped = true; });
    WatchWaitingScreens(*player, console, std::move(write), stopped);
  }
  return front;
}

}  // namespace app
