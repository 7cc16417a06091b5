#include "features/tutorial/TutorialStepsBoard.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/EHeroState.h"
#include "board/events/IGameEventsStorage.h"
#include "core/IPlayerStatsStorage.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/tutorial/ITutorialHud.h"
#include "features/tutorial/TutorialSteps.h"
#include "ui/tutorial/ITutorialInputAreaController.h"

namespace {

// The payload's first entry as a whole number.
bool BoardStepNumber(const std::string& payload, std::int32_t& value) {
  const std::vector<std::string> pieces = TutorialSteps::SplitPayload(payload);
  value = 0;
  return !pieces.empty() && engine::TryParseInt32(pieces.front(), engine::CultureInfo::Invariant(), value);
}

}  // namespace

TutorialStep_PushEvent::TutorialStep_PushEvent(engine::di::Lazy<IGameEventsStorage> gameEventStorage)
    : _gameEventStorage(std::move(gameEventStorage)) {}

engine::Task<> TutorialStep_PushEvent::Execute(const TutorialStepData& step, const engine::CancellationToken&) {
  std::int32_t eventId = 0;
  if (!BoardStepNumber(step.Payload, eventId)) {
    engine::Log::Error(step.Payload + " is not a valid event");
    // Event 1 stands in, and the tutorial goes on: its texts do not depend on which event comes.
    eventId = 1;
  }
  _gameEventStorage.Value()->EventToQueue(eventId);
  _stepFailed = false;
  co_return;
}

TutorialStep_PushRoll::TutorialStep_PushRoll(engine::di::Lazy<IPlayerStatsStorage> playerStatsStorage)
    : _playerStatsStorage(std::move(playerStatsStorage)) {}

engine::Task<> TutorialStep_PushRoll::Execute(const TutorialStepData& step, const engine::CancellationToken&) {
  std::int32_t sum = 0;
  // Two dice make 2 to 12; any other sum would reach the roll as a number it cannot show.
  if (!BoardStepNumber(step.Payload, sum) || sum < 2 || sum > 12) {
    engine::Log::Error(step.Payload + " is not a valid dice");
    _stepFailed = true;
    co_return;
  }
  _playerStatsStorage.Value()->SetStat(EPlayerStatInt::ForcedDiceValue, sum);
  _stepFailed = false;
}

TutorialStep_RollDice::TutorialStep_RollDice(engine::di::Lazy<ITutorialInputAreaController> tutorialInputAreaController,
                                             std::shared_ptr<ITutorialHud> hud)
    : _tutorialInputAreaController(std::move(tutorialInputAreaController)), _hud(std::move(hud)) {}

engine::Task<> TutorialStep_RollDice::Execute(const TutorialStepData& step, const engine::CancellationToken& token) {
  const std::shared_ptr<ITutorialInputAreaController> input = _tutorialInputAreaController.Value();
  const std::shared_ptr<ITutorialHud> hud = _hud;
  const engine::CancellationToken runToken = token;
  const std::function<bool(EHeroState)> isState = [hud](EHeroState state) {
    const auto current = hud->HeroState();
    return current && *current == state;
  };
  const std::function<bool()> throwing = [isState] { return isState(EHeroState::ThrowingDice); };
  const std::function<bool()> moving = [isState] { return isState(EHeroState::Moving); };
  const std::function<bool()> hasEnergy = [hud] { return hud->HasEnergyToRoll(); };
  while (true) {
    // Out of energy a tap on ROLL throws nothing (the board offers energy instead): the step waits, with the
    // screen free for that offer, the shop and the rest of the game, until the player has energy again.
    if (!hasEnergy()) {
      input->Disable();
      engine::Wait energyBack = engine::WaitUntil(hasEnergy, runToken);
      co_await energyBack;
    }
    // The run's cancellation ends the click wait too.
    engine::CancellationTokenRegistration registration = runToken.Register([input] { input->CancelPendingClick(); });
    engine::Task<bool> click = input->WaitClickToAllowedPlace(EPlaceHolder::RollDice, step.Highlight, "");
    const bool clicked = co_await click;
    registration.Dispose();
    runToken.ThrowIfCancellationRequested();
    if (!clicked) {
      _stepFailed = true;
      co_return;
    }
    input->DisableDark().Forget();
    // The tap throws the dice in its own frame, unless the energy ran out meanwhile: then the wait above
    // comes again.
    engine::Wait tapped = engine::NextFrame(runToken);
    co_await tapped;
    if (throwing() || moving() || hasEnergy()) break;
  }
  engine::Task<> throwStarts = engine::WaitUntil(throwing, runToken);
  co_await throwStarts;
  engine::Task<> throwEnds = engine::WaitWhile(throwing, runToken);
  co_await throwEnds;
  engine::Task<> walkEnds = engine::WaitWhile(moving, runToken);
  co_await walkEnds;
  _stepFailed = false;
}
