/*
 * Runs a tutorial step that asks the player to click one place on the screen. Execute first skips
 * a target that is already done, then prepares the quest HUD if the target needs it, and then
 * waits for the click. For targets that can also be completed by other means, the click wait races
 * against a poll of the HUD, and whichever ends first decides the step. The result is kept in
 * _stepFailed, and the run's token stops the waits.
 */
#include "features/tutorial/TutorialStep_Click.h"

#include <vector>

#include "core/DiagLog.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "features/tutorial/ITutorialHud.h"
#include "features/tutorial/TutorialSteps.h"
#include "goals/IQuestScreenController.h"
#include "ui/IGangScreenController.h"
#include "ui/UIContainer.h"
#include "ui/UIScreen.h"
#include "ui/tutorial/ITutorialInputAreaController.h"
#include "ui/tutorial/TutorialStepLogger.h"

namespace {

// Limits each readiness loop separately, so preparing a quest target can take about 10 seconds:
// two loops of 5. Running out of time does not fail the step; it goes on to the click wait.
constexpr double kClickStepReadySeconds = 5;

double ClickStepNow() { return engine::Time::realtimeSinceStartupAsDouble(); }

// Uses real time, like the deadlines above, so a paused game clock does not stall polling.
// Cancelling the token ends the delay.
engine::Task<> ClickStepPoll(engine::CancellationToken token) {
  co_await engine::Delay(100, engine::TimeKind::Realtime, token);
}

}  // namespace

TutorialStep_Click::TutorialStep_Click(engine::di::Lazy<ITutorialInputAreaController> tutorialInputAreaController,
                                       std::shared_ptr<ITutorialHud> hud)
    : _tutorialInputAreaController(std::move(tutorialInputAreaController)), _hud(std::move(hud)) {}

// These targets can be reached without a click on the lit place, for example when a window closes
// by itself. Each one needs a condition in IsTargetAlreadySatisfied or its own branch in
// WaitTargetSatisfiedAsync, or the poll would never finish.
bool TutorialStep_Click::IsSelfResolvingTarget(EPlaceHolder target) {
  return target == EPlaceHolder::CloseKiosk || target == EPlaceHolder::CloseGallery ||
         target == EPlaceHolder::CloseDromak || target == EPlaceHolder::CloseBusiness ||
         target == EPlaceHolder::GrannyDice || target == EPlaceHolder::CloseGranny ||
         target == EPlaceHolder::CloseChanceEvent;
}

bool TutorialStep_Click::NeedsQuestHudReady(EPlaceHolder target) {
  return target == EPlaceHolder::OpenQuest || target == EPlaceHolder::CollectQuestReward;
}

// A null window or an inactive root counts as closed, and so does one still closing. An active
// window without a container counts as open.
bool TutorialStep_Click::IsWindowAlreadyClosedOrClosing(const UIScreen* window) {
  if (!window || !window->rootIsActive()) return true;
  const UIContainer* container = window->container.get();
  return container &&
         (container->state() == UIContainerState::Closing || container->state() == UIContainerState::IsClosed);
}

bool TutorialStep_Click::GrannyAlreadyThrown() const { return _hud->GrannyThrownSinceShow(); }

bool TutorialStep_Click::IsTargetAlreadySatisfied(EPlaceHolder target) const {
  if (target == EPlaceHolder::GrannyDice) return GrannyAlreadyThrown();
  // Her throw button closes her window, and the window also closes by itself once the throw is on its way:
  // the closing step is done as soon as no granny window shows.
  if (target == EPlaceHolder::CloseGranny) return !_hud->GrannyWindowShown();
  // Has to come before the window checks: with no HUD the state is unknown, and a null window
  // would otherwise read as closed and complete the step.
  if (!_hud->HudExists()) return false;
  switch (target) {
    case EPlaceHolder::CloseKiosk:
      return IsWindowAlreadyClosedOrClosing(_hud->KioskWindow());
    case EPlaceHolder::CloseBusiness:
      return IsWindowAlreadyClosedOrClosing(_hud->BusinessWindow());
    case EPlaceHolder::CloseGallery: {
      IGangScreenController* gang = _hud->GangScreen();
      return !gang || !gang->IsGangVisible();
    }
    case EPlaceHolder::CloseDromak: {
      IGangScreenController* gang = _hud->GangScreen();
      return !gang || !gang->IsDromakVisible();
    }
    // CloseChanceEvent also ends here, so Execute does not skip it at the start even though its
    // screen is not open yet.
    default:
      return false;
  }
}

bool TutorialStep_Click::HasValidOpenQuestFocus(const std::string& questId) const {
  const auto focus = _hud->QuestDrawerFocusTarget(questId, EPlaceHolder::OpenQuest);
  return focus && focus->PlaceRect && focus->ObservedButton;
}

// The quest id is taken by value because the coroutine uses it after suspending, when a caller's
// string might be gone.
engine::Task<> TutorialStep_Click::EnsureQuestHudReadyAsync(EPlaceHolder target, std::string questId,
                                                            engine::CancellationToken token) {
  const std::shared_ptr<ITutorialHud> hud = _hud;
  if (!hud->HudExists()) co_return;
  // Windows that are showing are hidden first, then the tile view, so that the HUD can return to
  // the state awaited below.
  for (UIScreen* window : {hud->KioskWindow(), hud->WarehouseWindow(), hud->BusinessWindow()})
    if (window && window->rootIsActive()) window->Show(false);
  if (hud->State() == EGameUIState::Tile) hud->DrawTile(false);
  co_await engine::EndOfFrame();
  double deadline = ClickStepNow() + kClickStepReadySeconds;
  while (hud->State() != EGameUIState::Vovurido && ClickStepNow() < deadline) {
    token.ThrowIfCancellationRequested();
    // Repeated on every pass because the tile state may appear again during the wait.
    if (hud->State() == EGameUIState::Tile) hud->DrawTile(false);
    engine::Task<> poll = ClickStepPoll(token);
    co_await poll;
  }
  // After a timeout in another state the UI is not forced to show, but the quests are still drawn.
  if (hud->State() == EGameUIState::Vovurido) hud->ShowUi();
  hud->DrawQuests();
  co_await engine::EndOfFrame();
  // CollectQuestReward, or an empty quest id, has no drawer entry to wait for.
  if (target != EPlaceHolder::OpenQuest || questId.empty()) co_return;
  deadline = ClickStepNow() + kClickStepReadySeconds;
  while (ClickStepNow() < deadline) {
    token.ThrowIfCancellationRequested();
    if (HasValidOpenQuestFocus(questId)) co_return;
    // Redraws until the drawer offers both a rectangle and a button for this quest; either one
    // alone is not enough.
    hud->DrawQuests();
    engine::Task<> poll = ClickStepPoll(token);
    co_await poll;
  }
}

engine::Task<> TutorialStep_Click::WaitQuestScreenReady(engine::CancellationToken token) {
  IQuestScreenController* screen = _hud->HudExists() ? _hud->QuestScreen() : nullptr;
  if (!screen) co_return;
  const double start = ClickStepNow();
  while (!screen->IsVisible() && ClickStepNow() - start < kClickStepReadySeconds) {
    token.ThrowIfCancellationRequested();
    co_await engine::EndOfFrame();
  }
  // One more frame passes after the screen shows, and also after a timeout, before the click wait
  // begins.
  co_await engine::EndOfFrame();
}

engine::Task<> TutorialStep_Click::WaitTargetSatisfiedAsync(EPlaceHolder target, engine::CancellationToken token) {
  // The chance event's screen opens a moment after the step starts and is closed by its NEXT, which the
  // player may tap before the step lights it (while another screen lay over it): the step is done once the
  // screen has been open and is closed again.
  if (target == EPlaceHolder::CloseChanceEvent) {
    // Polls that see closed, open, closed finish on the third. Without the flag the first would
    // end the step before the screen had opened.
    bool seenOpen = false;
    while (!seenOpen || _hud->ChanceEventShown()) {
      seenOpen = seenOpen || _hud->ChanceEventShown();
      engine::Task<> poll = ClickStepPoll(token);
      co_await poll;
    }
    co_return;
  }
  // Has no deadline of its own: it ends when the target is satisfied or when the token cancels the
  // poll.
  while (!IsTargetAlreadySatisfied(target)) {
    engine::Task<> poll = ClickStepPoll(token);
    co_await poll;
  }
}

engine::Task<> TutorialStep_Click::Execute(const TutorialStepData& step, const engine::CancellationToken& token) {
  _stepFailed = false;
  // A coroutine stores only the reference for a reference parameter, so the row and token are
  // copied before the first suspension.
  const TutorialStepData row = step;
  const engine::CancellationToken runToken = token;
  const EPlaceHolder target = row.Target;
  const std::shared_ptr<ITutorialInputAreaController> input = _tutorialInputAreaController.Value();
  // Counts as success, since _stepFailed was cleared above. The darkening is removed here because
  // the normal ending is not reached.
  if (IsTargetAlreadySatisfied(target)) {
    TutorialStepLogger::Skip(row.StepId, engine::Enum::ToString(target), "target-already-satisfied");
    input->DisableDark().Forget();
    co_return;
  }
  const std::vector<std::string> pieces = TutorialSteps::SplitPayload(row.Payload);
  const std::string placeId = pieces.empty() ? std::string() : pieces.front();
  if (NeedsQuestHudReady(target)) {
    engine::Task<> ready = EnsureQuestHudReadyAsync(target, placeId, runToken);
    co_await ready;
  }
  if (target == EPlaceHolder::CollectQuestReward) {
    engine::Task<> screen = WaitQuestScreenReady(runToken);
    co_await screen;
  }
  // The run's cancellation ends the click wait too.
  engine::CancellationTokenRegistration registration = runToken.Register([input] { input->CancelPendingClick(); });
  // The click wait starts before the branch below, so the place is already clickable while the
  // target is being polled.
  engine::Task<bool> click = input->WaitClickToAllowedPlace(target, row.Highlight, placeId);
  bool result = false;
  if (!IsSelfResolvingTarget(target)) {
    result = co_await click;
  } else {
    // Linked to the run, so the poll stops either when the run is cancelled or when the race is
    // over.
    engine::CancellationTokenSource satisfiedSource = engine::CancellationTokenSource::CreateLinked(runToken);
    engine::Task<> satisfied = WaitTargetSatisfiedAsync(target, satisfiedSource.Token());
    // Wraps the poll as a task giving true, so both racers have the same result type. The wait is
    // passed as a parameter, not captured, so it lives in the coroutine itself after the lambda
    // object is gone.
    engine::Task<bool> satisfiedAsTrue = [](engine::Task<> wait) -> engine::Task<bool> {
      co_await wait;
      co_return true;
    }(std::move(satisfied));
    auto race = engine::WhenAny(std::move(click), std::move(satisfiedAsTrue));
    std::pair<std::size_t, bool> answer{0, false};
    try {
      answer = co_await race;
    } catch (...) {
      // The poll and the token callback are released before the exception goes on to the caller.
      satisfiedSource.Cancel();
      registration.Dispose();
      throw;
    }
    satisfiedSource.Cancel();
    satisfiedSource.Dispose();
    // Index 0 is the click and 1 the poll: {0, false} fails the step, while {1, true} passes it
    // without a click.
    if (answer.first == 0) {
      result = answer.second;
    } else {
      // The click wait lost the race but is still pending, so it has to be ended here.
      input->CancelPendingClick();
      if (DiagLog::Verbose)
        engine::Log::Info("[TutorialStep_Click] цель " + engine::Enum::ToString(target) +
                          " выполнена без клика по дырке — шаг засчитан");
      result = true;
    }
  }
  registration.Dispose();
  // A click wait ended by cancellation may simply return, so the token is checked before the
  // result is used; a cancelled run is not recorded as a failed step.
  runToken.ThrowIfCancellationRequested();
  input->DisableDark().Forget();
  _stepFailed = !result;
}
