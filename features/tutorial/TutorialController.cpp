/*
 * Decides when a tutorial may start, runs its steps one after another and records the result.
 * Requests come from the save at launch, from the trigger trackers and from the developer command;
 * StartTutorialAsync checks them and either drops them, puts them off or hands them to
 * ProceedTutorial. Requests put off wait in one of two lists, one for blocking UI and one for a
 * start place, and are asked for again from there. One flag admits a single active tutorial, and a
 * cancellation source stops its run. Work that spans frames checks a shared alive flag after
 * waiting, before it touches the controller.
 */
#include "features/tutorial/TutorialController.h"

#include <exception>
#include <utility>

#include "characters/DromakCard.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromaksStorage.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Application.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/tutorial/ITutorialDataProvider.h"
#include "features/tutorial/ITutorialHud.h"
#include "features/tutorial/ITutorialTriggerTrackers.h"
#include "features/tutorial/TutorialData.h"
#include "features/tutorial/TutorialStepClasses.h"
#include "features/tutorial/TutorialSteps.h"
#include "goals/trackers/EEventTrackerType.h"
#include "goals/IQuestScreenController.h"
#include "goals/announcements/IAnnouncementBanner.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/StartupBlackBox.h"
#include "ui/IBlockingUiState.h"
#include "ui/IGangScreenController.h"
#include "ui/UIScreen.h"
#include "ui/tutorial/ITutorialInputAreaController.h"
#include "ui/tutorial/ITutorialStorage.h"
#include "ui/tutorial/TutorialStepLogger.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"

namespace {

constexpr const char* kControllerTag = "[TutorialController] ";

std::string HudStateName(const ITutorialHud& hud) {
  const auto state = hud.State();
  return state ? engine::Enum::ToString(*state) : "null";
}

std::string HeroStateName(const ITutorialHud& hud) {
  const auto state = hud.HeroState();
  return state ? engine::Enum::ToString(*state) : "null";
}

}  // namespace

TutorialController::TutorialController(
    std::shared_ptr<ITutorialInputAreaController> inputAreaController, std::shared_ptr<ITutorialDataProvider> dataProvider,
    std::shared_ptr<ITutorialStorage> tutorialStorage, std::shared_ptr<IDromaksStorage> dromaksStorage,
    std::shared_ptr<IBlockingUiState> blockingUiState,
    std::shared_ptr<IDistrictsCompletedDataController> districtsCompletedDataController,
    std::shared_ptr<IDistrictsStorage> districtsStorage, std::shared_ptr<IDromakShardsActiveMarker> shardsActive,
    std::shared_ptr<IDromakRarityDetailsProvider> rarityDetailsProvider,
    std::vector<std::shared_ptr<ITutorialStep>> tutorialSteps, std::shared_ptr<ITutorialHud> hud,
    std::shared_ptr<ITutorialTriggerTrackers> triggerTrackers)
    : _inputAreaController(std::move(inputAreaController)),
      _dataProvider(std::move(dataProvider)),
      _tutorialStorage(std::move(tutorialStorage)),
      _dromaksStorage(std::move(dromaksStorage)),
      _blockingUiState(std::move(blockingUiState)),
      _districtsCompletedDataController(std::move(districtsCompletedDataController)),
      _districtsStorage(std::move(districtsStorage)),
      _shardsActive(std::move(shardsActive)),
      _rarityDetailsProvider(std::move(rarityDetailsProvider)),
      _tutorialSteps(std::move(tutorialSteps)),
      _hud(std::move(hud)),
      _triggerTrackers(std::move(triggerTrackers)) {}

// Coroutines and callbacks hold their own copy of this shared flag, so they can read it after the
// controller is gone and leave without using its members.
TutorialController::~TutorialController() { *_alive = false; }

void TutorialController::Initialize() { DelayedInitialize().Forget(); }

void TutorialController::Dispose() {
  *_alive = false;
  // The alive flag is already down here, so a run woken by the cancel sees it and returns without
  // completing the tutorial or changing the save.
  if (_cts) {
    _cts->Cancel();
    _cts.reset();
  }
  // The subscription's callback holds a bare pointer to this controller and must not outlive it.
  if (_subscribedToUiClose) {
    _blockingUiState->OnAllClosed().UnsubscribeAll(this);
    _subscribedToUiClose = false;
  }
}

bool TutorialController::IsBoardReady() const {
  if (!_hud->IsGameReady()) return false;
  // A missing hero counts as not ready, like one that throws or walks. The last line is also false
  // without a HUD, since an empty state equals no value.
  const auto hero = _hud->HeroState();
  if (!hero || *hero == EHeroState::ThrowingDice || *hero == EHeroState::Moving) return false;
  return _hud->State() == EGameUIState::Vovurido;
}

engine::Task<> TutorialController::DelayedInitialize() {
  const std::shared_ptr<bool> alive = _alive;
  while (!_hud->IsGameReady()) {
    co_await engine::NextFrame();
    if (!*alive) co_return;
  }
  StartupBlackBox::Record("tutorial_subsystem_ready");
  // With tutorials switched off, neither the saved tutorial is resumed nor a trigger tracker made.
  if (!GameConfigSO::inUse || !GameConfigSO::inUse->TutorialEnabled) {
    StartupBlackBox::Record("tutorial_disabled_by_config");
    co_return;
  }
  // The save is settled before the trackers are made: this call can complete a tutorial, and
  // StartTriggers reads the history to decide which tutorials still need a tracker and which
  // follow one already passed.
  ResetTutorialIfNeeded();
  StartTriggers();
}

void TutorialController::ResetTutorialIfNeeded() {
  if (_tutorialStorage->HaveUncompletedTutorial()) {
    StartTutorial(_tutorialStorage->GetActiveTutorialId());
    return;
  }
  TutorialMigration();
}

void TutorialController::TutorialMigration() {
  const std::string entry = _dataProvider->EntryTutorialName();
  // A player who finished the tutorial under the old save form gets no entry tutorial. The forced
  // completion still activates the first quests, and it raises no pass event when no tutorial is
  // active.
  if (_tutorialStorage->LegacyTutorialCompleted()) {
    ForceCompleteTutorial();
    return;
  }
  if (entry.empty()) {
    engine::Log::Error(std::string(kControllerTag) + "No tutorial is configured; none starts.");
    return;
  }
  if (!_tutorialStorage->HistoryContainsTutorial(entry)) StartTutorial(entry);
}

void TutorialController::StartTriggers() {
  std::vector<std::string> followers;
  for (const EventTrackerInfo& trigger : _dataProvider->GetTutorialTriggers()) {
    if (_tutorialStorage->HistoryContainsTutorial(trigger.Id)) continue;
    const std::shared_ptr<bool> alive = _alive;
    // The tracker keeps this callback and may call it late, so it tests the alive flag before
    // using the controller.
    _triggerTrackers->Track(trigger, [this, alive](const std::string& id) {
      if (*alive) StartTutorial(id);
    });
    // A tutorial that follows one passed already had its trigger before this launch (a quit came before it
    // could start, or the one before it was completed at this launch's start, before the trackers were
    // made): it is asked for again now.
    if (trigger.type == EEventTrackerType::PassTutor && !trigger.item.empty() &&
        _tutorialStorage->HistoryContainsTutorial(trigger.item))
      followers.push_back(trigger.Id);
  }
  // Asked for after the loop, so that the trackers of all the triggers exist before a follower
  // starts; its run then finds its own tracker to deactivate.
  for (const auto& id : followers) StartTutorial(id);
}

void TutorialController::StartTutorial(const std::string& id) {
  // A request made while a tutorial is active is dropped, not queued. Only requests that
  // StartTutorialAsync puts off are remembered.
  if (_tutorialIsActive) return;
  StartTutorialAsync(id).Forget();
}

bool TutorialController::IsRunnable(const TutorialData& tutorial) const {
  if (tutorial.Steps.empty()) {
    engine::Log::Error(std::string(kControllerTag) + "Tutorial " + tutorial.TutorialName +
                       " has no steps; it is not started.");
    return false;
  }
  // An empty entry stands for a step id without a row. One such gap refuses the whole tutorial,
  // since a run that skipped it could leave the player halfway.
  for (const auto& step : tutorial.Steps)
    if (!step) {
      engine::Log::Error(std::string(kControllerTag) + "Tutorial " + tutorial.TutorialName +
                         " names a step that has no row; it is not started.");
      return false;
    }
  return true;
}

bool TutorialController::IsDromakUpgradeWindowOpen() const {
  IGangScreenController* gang = _hud->GangScreen();
  return _hud->IsGameReady() && gang && gang->IsDromakVisible();
}

// The order of the checks matters: blocking UI first, then the conditions tied to certain ids,
// then the resume of a tutorial the save holds as started, and last a new start. The id is taken
// by value because the coroutine can outlive the caller's string.
engine::Task<> TutorialController::StartTutorialAsync(std::string id) {
  const std::shared_ptr<bool> alive = _alive;
  engine::Log::Info(std::string(kControllerTag) + "StartTutorialAsync: enter id=" + id);
  if (_tutorialIsActive) {
    engine::Log::Info(std::string(kControllerTag) + "StartTutorialAsync: branch=skip reason=alreadyActive id=" + id);
    co_return;
  }
  if (_blockingUiState->IsAnyOpen()) {
    bool known = false;
    // An id is kept once however often it is asked for, and one subscription serves the whole
    // list. OnBlockingUiClosed asks for the ids again.
    for (const auto& deferred : _deferredByBlockingUi) known = known || deferred == id;
    if (!known) _deferredByBlockingUi.push_back(id);
    if (!_subscribedToUiClose) {
      _subscribedToUiClose = true;
      _blockingUiState->OnAllClosed().Subscribe(this, [this] { OnBlockingUiClosed(); });
    }
    engine::Log::Warning(std::string(kControllerTag) + "StartTutorialAsync: branch=deferredByBlockingUi id=" + id);
    co_return;
  }
  const std::optional<TutorialData> tutorial = _dataProvider->GetTutorialData(id);
  if (!tutorial) co_return;
  if (id == "MergeMainDromak") {
    const DromakCard* card = _dromaksStorage->GetDromakCard(-1);
    if (!card || card->rank > 1) co_return;
    // The marker is used here only by its presence: when it is bound, the check for enough copies
    // is left out.
    if (!_shardsActive && !_rarityDetailsProvider->CanBeMerged(*card)) {
      engine::Log::Info(std::string(kControllerTag) + "StartTutorialAsync: branch=skip reason=notEnoughCopies id=" + id);
      co_return;
    }
  }
  if (id == "DromakSkill" && !_shardsActive) {
    engine::Log::Info(std::string(kControllerTag) + "StartTutorialAsync: branch=skip reason=noSkillsTab id=" + id);
    co_return;
  }
  if (id == "DromakClass" || id == "DromakSkill") {
    const DromakCard* card = _dromaksStorage->GetDromakCard(-1);
    // The card has to reach the trigger's value: with a value of 5, level 4 returns here and level
    // 5 goes on.
    if (!card || card->level < tutorial->Trigger.value) co_return;
    // A first start needs the character window open. One already started passes without it, so
    // that a resume after a relaunch is not refused.
    if (!_tutorialStorage->ThisTutorialAlreadyStarted(id) && !IsDromakUpgradeWindowOpen()) {
      engine::Log::Info(std::string(kControllerTag) +
                        "StartTutorialAsync: branch=skip reason=notInDromakWindow id=" + id);
      co_return;
    }
  }
  // Runs only while the player is in district 0 and district 1 is still locked; later the move it
  // leads to has already been made.
  if (id == "GoToMap" && (_districtsStorage->DistrictIndex() != 0 || _districtsStorage->IsDistrictUnlocked(1))) {
    engine::Log::Info(std::string(kControllerTag) +
                      "StartTutorialAsync: branch=skip reason=mapTransitionNotExpected id=" + id);
    co_return;
  }
  const StartPlace place = StartPlaceOf(*tutorial);
  const std::string startQuest = StartQuestOf(*tutorial);
  // Resume of a tutorial the save holds as unfinished. The three forced completions below take it
  // out of that state; a plain return would leave it there to be resumed at the next launch as
  // well.
  if (_tutorialStorage->ThisTutorialAlreadyStarted(id)) {
    if (!_tutorialStorage->ActiveTutorialHaveSameVersion(tutorial->Version)) {
      engine::Log::Warning("Tutorial " + id + " version changed; disabling to avoid conflict.");
      ForceCompleteTutorial();
      co_return;
    }
    // Once the key step is passed, the rest of the tutorial is not replayed: it counts as done.
    if (_tutorialStorage->KeyStepPassed()) {
      ForceCompleteTutorial();
      co_return;
    }
    if (!IsRunnable(*tutorial)) {
      ForceCompleteTutorial();
      co_return;
    }
    if (const std::string missing = MissingStartPlace(place, startQuest); !missing.empty()) {
      DeferUntilStartPlace(id, place, missing, startQuest);
      co_return;
    }
    // Set before the wait below, which can last many frames, so that a second request in that time
    // is refused.
    _tutorialIsActive = true;
    _inputAreaController->Enable();
    StartupBlackBox::Record("tutorial_resume_wait");
    // One that goes on over the board (in the gang screen, at the granny's window) does not wait for it.
    bool isReady = true;
    if (place != StartPlace::GrannyWindow && place != StartPlace::GangScreen) {
      engine::Task<bool> ready = WaitUntilReadyForTutorialStartAsync(id, false);
      isReady = co_await ready;
    }
    if (!*alive) co_return;
    // Given up on a board that kept away: asked for again once the board is idle.
    if (!isReady) {
      // The wait has already cleared the active flag and removed the input cover, so only the
      // request itself has to be kept.
      DeferUntilStartPlace(id, StartPlace::IdleBoard, "boardNotReady");
      co_return;
    }
    const std::optional<std::string> current = _tutorialStorage->GetCurrentStepId();
    engine::Log::Info(std::string(kControllerTag) + "Возобновляем тутор " + id + " с шага " + current.value_or(""));
    engine::Task<> run = ProceedTutorial(id, current);
    co_await run;
    co_return;
  }
  if (_tutorialStorage->HistoryContainsTutorial(id)) {
    engine::Log::Info(std::string(kControllerTag) + "StartTutorialAsync: branch=skip reason=inHistory id=" + id);
    co_return;
  }
  // Unlike in the resume above, a plain return is enough here: the save does not hold this
  // tutorial as started yet.
  if (!IsRunnable(*tutorial)) co_return;
  if (const std::string missing = MissingStartPlace(place, startQuest); !missing.empty()) {
    DeferUntilStartPlace(id, place, missing, startQuest);
    co_return;
  }
  _tutorialIsActive = true;
  _inputAreaController->Enable();
  // A tutorial that starts on a screen over the board (the granny's window, the gang screen) starts there,
  // as the character window's tutorials do: it neither closes the tile windows nor waits for the board.
  const bool overTheBoard = place == StartPlace::GrannyWindow || place == StartPlace::GangScreen;
  if (id != "DromakClass" && id != "DromakSkill" && id != "GoToMap" && !overTheBoard) {
    EnsureTileWindowsClosedForTutorialStart();
    StartupBlackBox::Record("tutorial_entry_wait");
    engine::Task<bool> ready = WaitUntilReadyForTutorialStartAsync(id, true);
    const bool isReady = co_await ready;
    if (!*alive) co_return;
    if (!isReady) {
      DeferUntilStartPlace(id, StartPlace::IdleBoard, "boardNotReady");
      co_return;
    }
  }
  // Written to the save only after the wait succeeded. A start given up above leaves the save as
  // it was, and the later attempt comes through this same path as a new start.
  _tutorialStorage->StartTutorial(*tutorial);
  engine::Task<> run = ProceedTutorial(id, _tutorialStorage->GetCurrentStepId());
  co_await run;
}

void TutorialController::EnsureTileWindowsClosedForTutorialStart() {
  if (!_hud->HudExists()) return;
  for (UIScreen* window : {_hud->KioskWindow(), _hud->WarehouseWindow(), _hud->BusinessWindow()})
    if (window && window->rootIsActive()) window->Show(false);
  // The quest details screen holds the HUD off the board as the tile windows do, and the mask would keep
  // the player from closing it: it goes too, also when it is still on its way (the arrival in a district
  // opens one by itself).
  if (IQuestScreenController* quests = _hud->QuestScreen()) quests->Hide();
  if (const auto banner = LocatedService<IAnnouncementBanner>()) banner->ClearCurrentAnnouncement();
}

// Polls the board once a frame and answers whether it became ready. Three limits act on the way:
// the first frees the input, the second logs a warning, the third gives up. Time is real time, so
// a paused or slowed game clock doesn't stretch them.
engine::Task<bool> TutorialController::WaitUntilReadyForTutorialStartAsync(std::string id, bool withLogs) {
  const std::shared_ptr<bool> alive = _alive;
  const std::shared_ptr<ITutorialHud> hud = _hud;
  if (withLogs)
    engine::Log::Info(std::string(kControllerTag) + "WaitUntilReadyForTutorialStartAsync: enter id=" + id +
                      " uiState=" + HudStateName(*hud) + " heroState=" + HeroStateName(*hud));
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  bool warned = false;
  bool freed = false;
  while (!IsBoardReady()) {
    const double waited = engine::Time::realtimeSinceStartupAsDouble() - start;
    // Something keeps the board away longer than a walk's end: the cover goes, so the player can close it.
    if (!freed && waited >= WaitGameStateFreeInputSeconds) {
      // Done once per wait. The wait goes on with the input free, and ProceedTutorial covers the
      // input again when the board gets ready.
      freed = true;
      _inputAreaController->Disable();
    }
    // The seconds in this text and in the give-up text are written out by hand; a change of either
    // limit needs the same change in its text.
    if (withLogs && !warned && waited >= WaitGameStateSoftLockWarnSeconds) {
      warned = true;
      engine::Log::Warning(std::string(kControllerTag) + "WaitUntilReadyForTutorialStartAsync: " +
                           "branch=softLockSuspect id=" + id + " waitedSec=12 " + "uiState=" + HudStateName(*hud) +
                           " heroState=" + HeroStateName(*hud));
    }
    if (waited >= WaitGameStateGiveUpSeconds) {
      // The board never got ready: the mask and the active flag would hold the game frozen.
      _inputAreaController->Disable();
      _tutorialIsActive = false;
      engine::Log::Warning(std::string(kControllerTag) + "WaitUntilReadyForTutorialStartAsync: branch=giveUp id=" +
                           id + " waitedSec=60 uiState=" + HudStateName(*hud) + " heroState=" + HeroStateName(*hud));
      co_return false;
    }
    co_await engine::NextFrame();
    // False also when the controller is gone, so callers test their alive flag before they read
    // the answer as a board that never got ready.
    if (!*alive) co_return false;
  }
  if (withLogs) {
    const auto ms = static_cast<long long>((engine::Time::realtimeSinceStartupAsDouble() - start) * 1000);
    engine::Log::Info(std::string(kControllerTag) + "WaitUntilReadyForTutorialStartAsync: exit " + "id=" + id +
                      " ms=" + std::to_string(ms) + " uiState=" + HudStateName(*hud) +
                      " heroState=" + HeroStateName(*hud));
  }
  co_return true;
}

// Tells where the player must be for the first step to make sense. A step on BuyBusiness decides
// at any position; otherwise the first step that has a target decides. Steps with targets None,
// GrannyDice, OpenMainDromak give GrannyWindow, while OpenMainDromak followed by BuyBusiness gives
// NeutralBusiness.
TutorialController::StartPlace TutorialController::StartPlaceOf(const TutorialData& tutorial) {
  for (const auto& step : tutorial.Steps)
    if (step && step->Target == EPlaceHolder::BuyBusiness) return StartPlace::NeutralBusiness;
  for (const auto& step : tutorial.Steps) {
    if (!step || step->Target == EPlaceHolder::None) continue;
    switch (step->Target) {
      case EPlaceHolder::GrannyDice:
      case EPlaceHolder::CloseGranny:
        return StartPlace::GrannyWindow;
      case EPlaceHolder::OpenMainDromak:
        return StartPlace::GangScreen;
      case EPlaceHolder::OpenQuest:
        // Without a quest id in the payload there is no reward entry to wait for, so the tutorial
        // may start anywhere.
        return StartQuestOf(tutorial).empty() ? StartPlace::Anywhere : StartPlace::QuestReward;
      default:
        return StartPlace::Anywhere;
    }
  }
  return StartPlace::Anywhere;
}

std::string TutorialController::StartQuestOf(const TutorialData& tutorial) {
  for (const auto& step : tutorial.Steps) {
    if (!step || step->Target != EPlaceHolder::OpenQuest) continue;
    const std::vector<std::string> payload = TutorialSteps::SplitPayload(step->Payload);
    // The quest id is the first part of the payload. Only the first OpenQuest step is looked at,
    // even when its payload is empty and a later one has an id.
    return payload.empty() ? std::string() : payload.front();
  }
  return std::string();
}

// Answers with a reason for the log, or an empty string when the player is at the place. Callers
// use the emptiness as the test, so a new place must never return an empty reason for a failed
// check.
std::string TutorialController::MissingStartPlace(StartPlace place, const std::string& questId) const {
  switch (place) {
    case StartPlace::QuestReward:
      return _hud->QuestRewardListed(questId) ? std::string() : std::string("questRewardNotListed");
    case StartPlace::GrannyWindow:
      return _hud->GrannyAwaitingThrow() ? std::string() : std::string("grannyWindowClosed");
    case StartPlace::GangScreen: {
      IGangScreenController* gang = _hud->GangScreen();
      return gang && gang->IsGangVisible() ? std::string() : std::string("gangScreenClosed");
    }
    case StartPlace::NeutralBusiness:
      return _hud->HeroStandsOnNeutralBusiness() ? std::string() : std::string("notOnNeutralBusiness");
    case StartPlace::IdleBoard:
      return IsBoardReady() ? std::string() : std::string("boardNotReady");
    case StartPlace::Anywhere:
      break;
  }
  return std::string();
}

void TutorialController::DeferUntilStartPlace(const std::string& id, StartPlace place, const std::string& missing,
                                              const std::string& questId) {
  bool known = false;
  for (const auto& deferred : _deferredByPlace) known = known || deferred.id == id;
  // An id already in the list keeps the place and quest it was first noted with; a second deferral
  // changes neither.
  if (!known) _deferredByPlace.push_back({id, place, questId});
  engine::Log::Info(std::string(kControllerTag) + "StartTutorialAsync: branch=deferredByPlace reason=" + missing +
                    " id=" + id);
  // One watcher serves the whole list. A second would ask for the same tutorials twice.
  if (_watchingPlaces) return;
  _watchingPlaces = true;
  WatchStartPlaces().Forget();
}

engine::Task<> TutorialController::WatchStartPlaces() {
  const std::shared_ptr<bool> alive = _alive;
  while (!_deferredByPlace.empty()) {
    co_await engine::NextFrame();
    if (!*alive) co_return;
    // The list is left alone while a tutorial runs or blocking UI is open: a request made now
    // would be dropped or moved to the other list.
    if (_tutorialIsActive || _blockingUiState->IsAnyOpen()) continue;
    for (std::size_t i = 0; i < _deferredByPlace.size(); ++i) {
      const DeferredStart& deferred = _deferredByPlace[i];
      if (!MissingStartPlace(deferred.place, deferred.questId).empty()) continue;
      // Copied because the reference above points into the list and is no longer valid after the
      // erase. The entry goes before the start is asked for, so that a start put off again can add
      // itself anew.
      const std::string id = deferred.id;
      _deferredByPlace.erase(_deferredByPlace.begin() + static_cast<std::ptrdiff_t>(i));
      StartTutorial(id);
      // At most one start per frame: the start may have changed the list under the loop, and the
      // active flag has to be looked at again before the next one.
      break;
    }
  }
  _watchingPlaces = false;
}

// Runs beside the first step and cancels the whole run when the player leaves the start place. The
// flags are shared pointers because this watcher can still be waiting for its next frame when the
// step has ended; stepDone then tells it to stop.
engine::Task<> TutorialController::WatchStartPlaceWhileStepRuns(StartPlace place, std::string questId,
                                                               std::shared_ptr<engine::CancellationTokenSource> cts,
                                                               std::shared_ptr<bool> stepDone,
                                                               std::shared_ptr<bool> leftPlace) {
  const std::shared_ptr<bool> alive = _alive;
  while (true) {
    co_await engine::NextFrame();
    if (!*alive || *stepDone || cts->IsCancellationRequested()) co_return;
    if (MissingStartPlace(place, questId).empty()) continue;
    *leftPlace = true;
    // The reason is set before the cancel, so the run that wakes from it can tell a player who
    // left from any other cancellation.
    cts->Cancel();
    co_return;
  }
}

void TutorialController::CancelRun() {
  // The source stays in place after the cancel. ProceedTutorial puts a new one there for the next
  // run.
  if (_cts) _cts->Cancel();
}

// Runs the steps from lastStep to the end. Each step is saved as current, carried out and judged;
// the run then goes on, ends quietly, waits for its place again or forces completion. Without a
// lastStep, or with one that the tutorial doesn't have, it starts at the first step.
engine::Task<> TutorialController::ProceedTutorial(std::string tutorialName, std::optional<std::string> lastStep) {
  const std::shared_ptr<bool> alive = _alive;
  _inputAreaController->Enable();
  // An older run is stopped before this one takes over the queue and the flag. The local pointer
  // keeps this run's own source even when a later run replaces the member.
  CancelRun();
  const auto cts = std::make_shared<engine::CancellationTokenSource>();
  _cts = cts;
  const engine::CancellationToken token = cts->Token();
  _tutorialStarted.Raise();
  // A running tutorial needs its trigger no longer, and further matching events must not ask for
  // it again.
  _triggerTrackers->Deactivate(tutorialName);
  const std::optional<TutorialData> tutorial = _dataProvider->GetTutorialData(tutorialName);
  const std::vector<std::optional<TutorialStepData>> steps = tutorial ? tutorial->Steps
                                                                      : std::vector<std::optional<TutorialStepData>>{};
  const StartPlace startPlace = tutorial ? StartPlaceOf(*tutorial) : StartPlace::Anywhere;
  const std::string startQuest = tutorial ? StartQuestOf(*tutorial) : std::string();
  int index = -1;
  for (std::size_t i = 0; i < steps.size() && lastStep; ++i)
    if (steps[i] && steps[i]->StepId == *lastStep) {
      index = static_cast<int>(i);
      break;
    }
  TutorialStepLogger::Begin(tutorialName, steps, lastStep.value_or(""));
  _tutorialQueue.clear();
  // With steps A, B, C and lastStep B the index is 1: the queue holds B and C, and the log counts
  // from 2 of 3.
  for (std::size_t i = index < 0 ? 0 : static_cast<std::size_t>(index); i < steps.size(); ++i)
    if (steps[i]) _tutorialQueue.push_back(*steps[i]);
  _tutorialIsActive = true;
  int number = index < 0 ? 1 : index + 1;
  const int total = static_cast<int>(steps.size());
  while (!_tutorialQueue.empty() && !token.IsCancellationRequested()) {
    // Copied out, because the next line removes the entry and the row is needed to the end of the
    // loop.
    const TutorialStepData row = _tutorialQueue.front();
    _tutorialQueue.pop_front();
    const bool reward = row.Action == ETutorialStepType::AddReward;
    // A resume at a reward step that paid before the quit goes on after it instead of paying again.
    if (reward && _tutorialStorage->StepAlreadyPaid(row.StepId)) {
      TutorialStepLogger::Skip(row.StepId, engine::Enum::ToString(row.Target), "already-paid");
      ++number;
      continue;
    }
    // Saved before the step runs, so a quit in the middle resumes at this step and not after it.
    _tutorialStorage->SetCurrentStep(row);
    StartupBlackBox::Record("tut_step_" + row.StepId);
    TutorialStepLogger::Start(&row, number, total);
    ++number;
    std::shared_ptr<ITutorialStep> step;
    bool failed = false;
    bool quietEnd = false;
    // The first step's control stands in the tutorial's start place: a player who leaves it (closes the gang
    // screen before its card is tapped) stops the run, which waits for the place again.
    const auto stepDone = std::make_shared<bool>(false);
    const auto leftPlace = std::make_shared<bool>(false);
    // A resume further on has no start place to watch, since the player may have left it as part
    // of the earlier steps.
    const bool firstStep = !steps.empty() && steps.front() && steps.front()->StepId == row.StepId;
    if (firstStep && (startPlace == StartPlace::GangScreen || startPlace == StartPlace::GrannyWindow ||
                        startPlace == StartPlace::NeutralBusiness || startPlace == StartPlace::QuestReward))
      WatchStartPlaceWhileStepRuns(startPlace, startQuest, cts, stepDone, leftPlace).Forget();
    try {
      engine::Task<std::shared_ptr<ITutorialStep>> execute = ExecuteStep(row, token);
      step = co_await execute;
      // A run cancelled while the step ran (a skip, a new run) ends it quietly: what the step answers then,
      // a click wait given up with it, is no failure of the step.
      if (token.IsCancellationRequested()) quietEnd = true;
    } catch (const engine::OperationCanceled&) {
      // A cancellation that this run's token did not ask for came from inside the step and counts
      // as its failure.
      if (token.IsCancellationRequested())
        quietEnd = true;
      else
        failed = true;
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
      failed = true;
    }
    if (!*alive) co_return;
    *stepDone = true;
    // Looked at before quietEnd, because leaving the place also cancels the token. The quiet
    // return further down would leave the active flag set and the input covered.
    if (*leftPlace) {
      TutorialStepLogger::End(false);
      engine::Log::Info(std::string(kControllerTag) + "The player left the start place of " + tutorialName +
                        " at its first step: it waits for the place again");
      _tutorialQueue.clear();
      _tutorialIsActive = false;
      _inputAreaController->CancelPendingClick();
      _inputAreaController->Disable();
      DeferUntilStartPlace(tutorialName, startPlace, MissingStartPlace(startPlace, startQuest), startQuest);
      co_return;
    }
    // The quit tears the step's targets down under it: what it answers then says nothing of the player, and
    // the save keeps the tutorial at this step for the next launch to resume.
    if (engine::Application::IsQuitting()) co_return;
    const bool ok = !quietEnd && !failed && step && !step->StepFailed();
    TutorialStepLogger::End(ok);
    // Nothing is cleaned up here: whoever cancelled the run has done it or has taken the state
    // over, as ForceCompleteTutorial and a newer ProceedTutorial do. Clearing the flag now could
    // stop the newer run.
    if (quietEnd) co_return;
    if (!ok) {
      StartupBlackBox::Record("tut_step_failed_" + row.StepId);
      engine::Log::Error(std::string(kControllerTag) + "Step failed: " + row.StepId + ", tutorial: " + tutorialName +
                         ", forcing completion");
      // A step that can't be carried out must not hold the player under the input cover, so the
      // whole tutorial is closed as completed.
      ForceCompleteTutorial();
      co_return;
    }
    // Noted only after the step succeeded. A resume at this step then skips the payment through
    // the check at the top of the loop.
    if (reward) _tutorialStorage->SetPaidStep(row.StepId);
    _stepChanged.Raise(Analytics::Data::TutorialDetails{tutorialName, row.StepId});
    // The listeners of the event above may have disposed the controller or cancelled the run, so
    // both are tested again.
    if (!*alive || token.IsCancellationRequested()) co_return;
    if (!step->HaveNoDelay()) {
      // The pause follows the game clock. A cancel during it ends the wait without an exception,
      // and the loop's condition then stops the run.
      engine::Task<bool> pause = engine::Delay(StepEndDelay, engine::TimeKind::Scaled, token).SuppressCancellation();
      co_await pause;
      if (!*alive) co_return;
    }
  }
  // An empty queue alone doesn't prove the end was reached, since a forced completion empties it
  // too; the token tells the two apart.
  if (!token.IsCancellationRequested()) CompleteTutorial();
}

engine::Task<std::shared_ptr<ITutorialStep>> TutorialController::ExecuteStep(const TutorialStepData& step,
                                                                             engine::CancellationToken token) {
  // The parameter is a reference and the coroutine suspends below, so it works on its own copy.
  const TutorialStepData row = step;
  // The achievement banner hides the tile panel while it shows and closes only on a tap the mask holds:
  // each step starts with it put away (the achievement stays completed and listed where achievements are).
  if (const auto banner = LocatedService<IAnnouncementBanner>()) banner->ClearCurrentAnnouncement();
  std::shared_ptr<ITutorialStep> chosen = TutorialStepClasses::Select(_tutorialSteps, row);
  engine::Task<> run = chosen->Execute(row, token);
  co_await run;
  // The instance is handed back so that the caller can ask it whether the step failed and whether
  // to pause before the next.
  co_return chosen;
}

void TutorialController::CompleteTutorial() {
  CancelRun();
  _inputAreaController->Disable();
  // Read before the storage completes the tutorial, as the log and the event below still need the
  // id.
  const std::string id = _tutorialStorage->GetActiveTutorialId();
  TutorialStepLogger::Done(id);
  PlayEvent_PassTutor passed;
  passed.tutorialName = id;
  passed.forced = false;
  _tutorialStorage->CompleteTutorial();
  _tutorialIsActive = false;
  _tutorialQueue.clear();
  // Raised last, when the save and the flag already show the tutorial as finished. A tutorial
  // waiting for this one can be started from the event itself; with the flag still set its request
  // would be dropped.
  MEvent::Trigger(passed);
  engine::Log::Info(std::string(kControllerTag) + "Tutorial completed: " + id);
}

// Ends the active tutorial whatever its step is doing, and also runs when none is active: then the
// save is not completed and no event is raised, but the input is freed, the dialogue hidden and
// the first quests activated.
void TutorialController::ForceCompleteTutorial() {
  const std::string active = _tutorialStorage->GetActiveTutorialId();
  TutorialStepLogger::ForceComplete(active);
  CancelRun();
  _tutorialQueue.clear();
  _tutorialIsActive = false;
  if (_tutorialStorage->HaveUncompletedTutorial()) _tutorialStorage->CompleteTutorial();
  TryForceStartInitialQuests();
  // The two blocks are guarded separately, so an error while freeing the input neither keeps the
  // dialogue open nor holds back the pass event that other tutorials may wait for.
  try {
    _inputAreaController->CancelPendingClick();
    _inputAreaController->Disable();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[TutorialController] Disable input on force-complete failed: ") + error.what());
  }
  try {
    _hud->HideDialogue();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[TutorialController] Close dialogue on force-complete failed: ") + error.what());
  }
  if (!active.empty()) {
    PlayEvent_PassTutor passed;
    passed.tutorialName = active;
    passed.forced = true;
    MEvent::Trigger(passed);
  }
}

void TutorialController::TryForceStartInitialQuests() {
  TryForceStartQuest("SQ_0_01");
  TryForceStartQuest("Q_0_01");
}

void TutorialController::TryForceStartQuest(const std::string& questId) {
  // A quest already completed is left alone. For the others the HUD acts only on one in its
  // started state, so repeated calls are harmless.
  for (const auto& done : _districtsCompletedDataController->GetCompletedQuestsSum())
    if (done == questId) return;
  _hud->ActivateStartedQuest(questId);
}

void TutorialController::ForceStartTutorial(const std::string& id) {
  // An unknown id changes nothing: it is looked up before the save is touched.
  if (!_dataProvider->GetTutorialData(id)) {
    engine::Log::Error(std::string(kControllerTag) + "Tutorial not found: " + id);
    return;
  }
  // The running tutorial is stopped and the input freed first. Its run sees the cancelled token
  // and ends without completing anything.
  if (_tutorialIsActive) {
    CancelRun();
    _tutorialQueue.clear();
    _inputAreaController->CancelPendingClick();
    _inputAreaController->Disable();
    _tutorialIsActive = false;
  }
  // Taken out of the history so that the tutorial counts as not yet passed when it is run again.
  _tutorialStorage->RemoveTutorialFromHistory(id);
  ForceStartTutorialAsync(id).Forget();
}

// Goes straight to the first step: none of the checks on ids, places, blocking UI or board
// readiness in StartTutorialAsync apply. Only a tutorial with missing steps is refused.
engine::Task<> TutorialController::ForceStartTutorialAsync(std::string id) {
  engine::Log::Info(std::string(kControllerTag) + "Force starting tutorial: " + id);
  const std::optional<TutorialData> tutorial = _dataProvider->GetTutorialData(id);
  if (!tutorial) {
    engine::Log::Error(std::string(kControllerTag) + "Tutorial not found: " + id);
    co_return;
  }
  if (!IsRunnable(*tutorial)) co_return;
  _tutorialIsActive = true;
  _tutorialStorage->StartTutorial(*tutorial);
  engine::Task<> run = ProceedTutorial(id, _tutorialStorage->GetCurrentStepId());
  co_await run;
}

void TutorialController::OnBlockingUiClosed() {
  // The subscription ends before the ids are asked for again, so a request that meets newly opened
  // blocking UI can subscribe afresh.
  _blockingUiState->OnAllClosed().UnsubscribeAll(this);
  _subscribedToUiClose = false;
  // The list is moved out before the loop, because StartTutorial can put an id off again and add
  // to the member while the loop runs.
  const std::vector<std::string> ids = std::move(_deferredByBlockingUi);
  _deferredByBlockingUi.clear();
  std::string joined;
  for (const auto& id : ids) joined += (joined.empty() ? "" : ",") + id;
  engine::Log::Info(std::string(kControllerTag) + "OnBlockingUiClosed: branch=resumeDeferred " + "count=" +
                    std::to_string(ids.size()) + " ids=" + (ids.empty() ? "empty" : joined));
  for (const auto& id : ids) StartTutorial(id);
}
