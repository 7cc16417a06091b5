#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "features/tutorial/ITutorialStep.h"
#include "startup/foundation/Initializables.h"
#include "ui/tutorial/ITutorialController.h"
#include "ui/tutorial/TutorialStepData.h"

namespace engine {
class CancellationTokenSource;
}
class IBlockingUiState;
class IDistrictsCompletedDataController;
class IDistrictsStorage;
class IDromakRarityDetailsProvider;
class IDromakShardsActiveMarker;
class IDromaksStorage;
class ITutorialDataProvider;
class ITutorialHud;
class ITutorialInputAreaController;
class ITutorialStorage;
class ITutorialTriggerTrackers;

// The one runner of tutorials: starts the entry tutorial of a new player, resumes the one the save holds,
// starts triggered ones, refusing or deferring starts that clash with the game's state; waits for the idle
// board, then runs the steps one after another, recording each in the save, and completes the tutorial.
class TutorialController final : public ITutorialController, public IInitializable, public engine::IDisposable {
 public:
  static constexpr int StepEndDelay = 500;
  static constexpr float WaitGameStateSoftLockWarnSeconds = 12.0f;
  // A board that never gets ready gives the start up after this many seconds of real time.
  static constexpr float WaitGameStateGiveUpSeconds = 60.0f;
  // A wait for the board that lasts longer than this lets the cover go, so the player can close what keeps
  // the board away; the run covers the screen again when it starts.
  static constexpr float WaitGameStateFreeInputSeconds = 1.5f;

  // Where a tutorial's first lit control can be shown: anywhere (the HUD's own controls), or only on a
  // screen or tile the player may not be at when the tutorial is asked to start. A start given up on a
  // board that never got ready waits for the idle board the same way. A tutorial that opens a quest to
  // collect its reward waits until that quest is done and listed on the HUD.
  enum class StartPlace { Anywhere, GrannyWindow, GangScreen, NeutralBusiness, IdleBoard, QuestReward };
  // Read from the tutorial's steps: a step on a business's buy button needs the hero on a neutral business;
  // otherwise the first step with a control decides (the granny's throw, a card of the gang screen, a quest's
  // entry, whose quest id is the step's payload).
  static StartPlace StartPlaceOf(const struct TutorialData& tutorial);
  // The quest id of the tutorial's quest entry step; empty without one.
  static std::string StartQuestOf(const struct TutorialData& tutorial);

  using Inject = engine::di::Deps<ITutorialInputAreaController, ITutorialDataProvider, ITutorialStorage,
                                  IDromaksStorage, IBlockingUiState, IDistrictsCompletedDataController,
                                  IDistrictsStorage, engine::di::Optional<IDromakShardsActiveMarker>,
                                  IDromakRarityDetailsProvider, engine::di::List<ITutorialStep>, ITutorialHud,
                                  ITutorialTriggerTrackers>;
  using Interfaces = engine::di::Implements<ITutorialController, IInitializable, engine::IDisposable>;
  TutorialController(std::shared_ptr<ITutorialInputAreaController> inputAreaController,
                     std::shared_ptr<ITutorialDataProvider> dataProvider,
                     std::shared_ptr<ITutorialStorage> tutorialStorage, std::shared_ptr<IDromaksStorage> dromaksStorage,
                     std::shared_ptr<IBlockingUiState> blockingUiState,
                     std::shared_ptr<IDistrictsCompletedDataController> districtsCompletedDataController,
                     std::shared_ptr<IDistrictsStorage> districtsStorage,
                     std::shared_ptr<IDromakShardsActiveMarker> shardsActive,
                     std::shared_ptr<IDromakRarityDetailsProvider> rarityDetailsProvider,
                     std::vector<std::shared_ptr<ITutorialStep>> tutorialSteps, std::shared_ptr<ITutorialHud> hud,
                     std::shared_ptr<ITutorialTriggerTrackers> triggerTrackers);
  ~TutorialController() override;

  bool TutorialIsActive() override { return _tutorialIsActive; }
  void StartTutorial(const std::string& id) override;
  void ForceStartTutorial(const std::string& id) override;
  void CompleteTutorial() override;
  void ForceCompleteTutorial() override;
  engine::Event<const Analytics::Data::TutorialDetails&>* StepChanged() override { return &_stepChanged; }
  engine::Event<>* TutorialCompleted() override { return &_tutorialCompleted; }
  engine::Event<>* TutorialStarted() override { return &_tutorialStarted; }

  void Initialize() override;
  void Dispose() override;

  // The board is ready for a tutorial: the game and its hero exist, the hero neither throws nor moves and
  // the HUD is on the board.
  bool IsBoardReady() const;

 private:
  engine::Task<> DelayedInitialize();
  void ResetTutorialIfNeeded();
  void TutorialMigration();
  void StartTriggers();
  engine::Task<> StartTutorialAsync(std::string id);
  void EnsureTileWindowsClosedForTutorialStart();
  // False when the board stayed unready so long that the start was given up.
  engine::Task<bool> WaitUntilReadyForTutorialStartAsync(std::string id, bool withLogs);
  bool IsDromakUpgradeWindowOpen() const;
  engine::Task<> ProceedTutorial(std::string tutorialName, std::optional<std::string> lastStep);
  engine::Task<std::shared_ptr<ITutorialStep>> ExecuteStep(const TutorialStepData& step,
                                                           engine::CancellationToken token);
  void OnBlockingUiClosed();
  engine::Task<> ForceStartTutorialAsync(std::string id);
  void TryForceStartInitialQuests();
  void TryForceStartQuest(const std::string& questId);
  // A tutorial that cannot run: no steps, or a step id without a row. Logs why.
  bool IsRunnable(const struct TutorialData& tutorial) const;
  void CancelRun();
  // The start place that is not there now, by name for the log; empty when the tutorial can start.
  std::string MissingStartPlace(StartPlace place, const std::string& questId = {}) const;
  // Keeps the start request of `id` until its start place is there, watched once a frame.
  void DeferUntilStartPlace(const std::string& id, StartPlace place, const std::string& missing,
                            const std::string& questId = {});
  engine::Task<> WatchStartPlaces();
  // Cancels the run (through `cts`) and marks `leftPlace` once the start place goes while the step runs.
  engine::Task<> WatchStartPlaceWhileStepRuns(StartPlace place, std::string questId,
                                              std::shared_ptr<engine::CancellationTokenSource> cts,
                                              std::shared_ptr<bool> stepDone, std::shared_ptr<bool> leftPlace);

  engine::Event<const Analytics::Data::TutorialDetails&> _stepChanged;
  engine::Event<> _tutorialCompleted;
  engine::Event<> _tutorialStarted;
  std::shared_ptr<ITutorialInputAreaController> _inputAreaController;
  std::shared_ptr<ITutorialDataProvider> _dataProvider;
  std::shared_ptr<ITutorialStorage> _tutorialStorage;
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
  std::shared_ptr<IBlockingUiState> _blockingUiState;
  std::shared_ptr<IDistrictsCompletedDataController> _districtsCompletedDataController;
  std::shared_ptr<IDistrictsStorage> _districtsStorage;
  std::shared_ptr<IDromakShardsActiveMarker> _shardsActive;
  std::shared_ptr<IDromakRarityDetailsProvider> _rarityDetailsProvider;
  std::vector<std::shared_ptr<ITutorialStep>> _tutorialSteps;
  std::shared_ptr<ITutorialHud> _hud;
  bool _tutorialIsActive = false;
  std::shared_ptr<ITutorialTriggerTrackers> _triggerTrackers;
  std::deque<TutorialStepData> _tutorialQueue;
  std::vector<std::string> _deferredByBlockingUi;
  bool _subscribedToUiClose = false;
  // The start requests that wait for their start place, in the order they came.
  struct DeferredStart {
    std::string id;
    StartPlace place;
    std::string questId;
  };
  std::vector<DeferredStart> _deferredByPlace;
  bool _watchingPlaces = false;
  std::shared_ptr<engine::CancellationTokenSource> _cts;
  // Cleared at disposal, so flows still waiting end without touching the controller.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
