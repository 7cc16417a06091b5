#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "ui/tutorial/ITutorialController.h"
#include "ui/tutorial/ITutorialStorage.h"
#include "core/IPlayerStatsStorage.h"
#include "startup/foundation/Initializables.h"
#include "ui/EGameUIState.h"
#include "ui/IBlockingUiState.h"
#include "ui/popupqueue/AutoShowParametersData.h"
#include "ui/popupqueue/IAutoShowController.h"
#include "ui/popupqueue/IAutoShowParametersDataProviders.h"
#include "ui/popupqueue/IPopupQueueController.h"
#include "ui/popupqueue/IPopupQueueCooldownStorage.h"

// Shows feature popups on the board by themselves, one at a time, through each feature's ShowAutoAsync.
// Cycles pick queued rows by priority within four limits: a total per play run, a maximum per row key per
// play run, a number of popups per cycle and a saved cooldown after each popup of a cycle. Shows at a
// feature's request bypass the total and the cooldown but count per key. Nothing shows during the very
// first game start, while a tutorial runs or is unfinished, while any blocking UI is open (the queue's
// own "PopupQueue" included) or while the HUD is off the board. At the start of play the first cycle waits
// until every feature with an enabled OnStart row has announced itself, or StartOfPlayWindowSeconds have
// passed, so that the popups the features announce as the board comes up are weighed by priority together.
class PopupQueueController final : public IPopupQueueController,
                                   public IInitializable,
                                   public engine::IDisposable {
 public:
  static constexpr const char* BlockingUiId = "PopupQueue";
  // Unscaled seconds after the game is found that the start-of-play cycle waits at most for the features
  // with OnStart rows to announce.
  static constexpr double StartOfPlayWindowSeconds = 5;

  using Inject = engine::di::Deps<engine::di::List<IAutoShowController>, IBlockingUiState,
                                  IFeatureAutoShowParametersDataProvider,
                                  IPopupQueueCommonParametersDataProvider, IPopupQueueCooldownStorage,
                                  IPlayerStatsStorage, engine::di::Lazy<IUniversalConditionsController>,
                                  engine::di::Lazy<ITutorialController>, engine::di::Lazy<ITutorialStorage>>;
  using Interfaces = engine::di::Implements<IPopupQueueController, IInitializable, engine::IDisposable>;

  PopupQueueController(engine::di::List<IAutoShowController> features,
                       std::shared_ptr<IBlockingUiState> blockingUi,
                       std::shared_ptr<IFeatureAutoShowParametersDataProvider> rows,
                       std::shared_ptr<IPopupQueueCommonParametersDataProvider> common,
                       std::shared_ptr<IPopupQueueCooldownStorage> cooldown,
                       std::shared_ptr<IPlayerStatsStorage> playerStats,
                       engine::di::Lazy<IUniversalConditionsController> conditions,
                       engine::di::Lazy<ITutorialController> tutorialController,
                       engine::di::Lazy<ITutorialStorage> tutorialStorage);
  ~PopupQueueController() override;

  // Resets the play run's counts, subscribes to the features and the blocking-UI register, and waits for
  // the ready game with its HUD (polled once per frame) to run the login step and the start-of-play cycle.
  void Initialize() override;
  void Dispose() override;

  void OnLogin() override;
  void OnFeatureStart(const std::string& featureId, const std::string& type) override;
  void OnFeatureAutoShowRequested(const std::string& featureId, const std::string& type) override;
  void OnReturnToVovurido() override;
  void OnSessionStartAutoShowEvent() override;
  void OnInGameAutoShowEvent() override;
  void OnWindowOpenedManually(const std::string& featureId, const std::string& type) override;

  // Every permission test passes at this moment.
  bool IsAutoShowAllowed();
  bool IsShowing() const { return _isShowing; }
  // The feature whose popup the queue shows now; empty while it shows none.
  std::string ShowingFeatureId() const { return _isShowing && _currentItem ? _currentItem->FeatureId : std::string(); }
  bool IsInCycle() const { return _isInCycle; }
  // The start of play still gathers the features' announcements; no cycle picks meanwhile.
  bool IsStartOfPlayWindowOpen() const { return _isStartOfPlayWindowOpen; }

 private:
  using Row = FeatureAutoShowParametersData;
  using Key = std::pair<std::string, std::string>;
  static Key KeyOf(const Row& row) { return {row.FeatureId, row.Type}; }
  static constexpr std::size_t kNoList = static_cast<std::size_t>(-1);

  const CommonAutoShowParametersData& Common() const;
  const std::vector<Row>& Rows() const;

  void SubscribeToFeatures();
  static engine::Task<> WaitForGameAsync(PopupQueueController* self, std::weak_ptr<int> life,
                                         engine::CancellationToken token);
  void OnGameFound();
  static engine::Task<> WaitForStartOfPlayAsync(PopupQueueController* self, std::weak_ptr<int> life,
                                                engine::CancellationToken token);
  // Every feature that an enabled OnStart row names, and that is bound, has announced in this play run.
  bool HaveStartFeaturesAnnounced() const;
  void CloseStartOfPlayWindow();

  void EnqueueByTrigger(EAutoShowTriggerType trigger);
  void TryStartInGameCycleIfPossible();
  void StartCycle(std::int32_t amount);
  void TryShowNextFromCycle();
  // `takenFrom` is the row's place in the pending list it was taken from (kNoList for none), where it is
  // put back when showing is not allowed at this moment.
  void RequestShow(const Row& row, EPopupShowSource source, std::size_t takenFrom);
  std::shared_ptr<IAutoShowController> FindFeatureForConfig(const Row& row);
  static engine::Task<> ShowFeatureAsync(PopupQueueController* self, std::weak_ptr<int> life,
                                         std::shared_ptr<IAutoShowController> feature, Row row,
                                         EPopupShowSource source);
  void ReleaseBlockingUi();
  void RunWhatWaitedForTheShow();
  void RegisterItemShown(const Row& row, EPopupShowSource source);
  void EndCycle();
  void ContinueQueueAfterSkippedShow(EPopupShowSource source);

  void StartCooldown();
  bool IsCooldownActive();
  bool CanShowItemInSession(const Row& row) const;
  bool CanShowItemByFeatureMax(const Row& row) const;
  bool IsConditionSatisfiedIfAny(const Row& row);

  void TryRequestFeatureTriggerShow(const Row& row);
  void UpsertPendingFeatureTrigger(const Row& row);
  void TryShowNextPendingFeatureTrigger();

  void OnGameUiStateChanged(EGameUIState state);
  void TryRunPendingWhenAutoShowBecomesAllowed();
  void OnBlockingUiClosed();
  void TryEnqueue(const Row& row);

  engine::di::List<IAutoShowController> _features;
  std::shared_ptr<IBlockingUiState> _blockingUiState;
  std::shared_ptr<IFeatureAutoShowParametersDataProvider> _rowsProvider;
  std::shared_ptr<IPopupQueueCommonParametersDataProvider> _commonProvider;
  std::shared_ptr<IPopupQueueCooldownStorage> _cooldownStorage;
  std::shared_ptr<IPlayerStatsStorage> _playerStatsStorage;
  engine::di::Lazy<IUniversalConditionsController> _conditions;
  engine::di::Lazy<ITutorialController> _tutorialController;
  engine::di::Lazy<ITutorialStorage> _tutorialStorage;

  std::map<IAutoShowController*, engine::SubscriptionToken> _featureAvailabilityHandlers;
  std::map<IFeatureAutoShowTrigger*, engine::SubscriptionToken> _featureAutoShowTriggerHandlers;
  std::vector<Row> _pendingQueue;
  std::vector<Row> _pendingFeatureTriggers;
  std::map<Key, std::int32_t> _featureShowsPerSession;
  std::set<Key> _shownInCurrentCycle;
  std::set<Key> _shownOnConditionThisSession;
  std::int32_t _sessionTotalShows = 0;
  bool _isInCycle = false;
  std::int32_t _remainingInCurrentCycle = 0;
  bool _isShowing = false;
  std::optional<Row> _currentItem;
  EPopupShowSource _currentSource = EPopupShowSource::None;
  bool _pendingOnLoginTrigger = false;
  bool _pendingSessionStartAutoShowEvent = false;
  bool _isReleasingBlockingUi = false;
  bool _isGameUiSubscribed = false;
  bool _isDisposed = false;
  bool _isStartOfPlayWindowOpen = false;
  double _startOfPlayWindowEndsAt = 0;
  // Feature ids that reported an available type in this play run.
  std::set<std::string> _announcedFeatures;

  engine::SubscriptionToken _allClosedToken = 0;
  // The HUD subscribed to, and its state event, unsubscribed from only while the HUD lives.
  engine::Ref<engine::Object> _gameUi;
  engine::Event<EGameUIState>* _gameUiStateChanged = nullptr;
  engine::SubscriptionToken _stateChangedToken = 0;
  engine::CancellationTokenSource _waitForGame;
  // Read by the flows that outlive a call: gone once the controller is.
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};
