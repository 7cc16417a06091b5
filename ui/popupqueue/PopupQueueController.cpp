/*
 * Gathers table rows from several triggers into two lists and shows their popups one at a time.
 * _pendingQueue feeds cycles, which pick by priority under the session limit and the cooldown;
 * _pendingFeatureTriggers holds feature requests that could not show at once. Both lead through
 * RequestShow to ShowFeatureAsync, which holds a blocking UI id during the show, counts the result
 * and asks for the next row. Initialize subscribes and waits for the game, after which a timed
 * window lets features announce themselves before the first cycle picks. A login, start cycle or
 * feature request refused by IsAutoShowAllowed is kept and retried later.
 */
#include "ui/popupqueue/PopupQueueController.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "config/IUniversalConditionsController.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "core/qa/QaTraceValues.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ui/tutorial/ITutorialController.h"
#include "ui/tutorial/ITutorialStorage.h"
#include "core/IPlayerStatsStorage.h"
#include "ui/IBlockingUiState.h"
#include "ui/IHudState.h"
#include "ui/popupqueue/IAutoShowParametersDataProviders.h"
#include "ui/popupqueue/IPopupQueueCooldownStorage.h"

namespace {

// The index of the eligible row with the highest priority; of equal priorities the one nearest the
// front. kNone when no row is eligible.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

template <class Rows, class Eligible>
std::size_t PickHighest(const Rows& rows, Eligible eligible) {
  std::size_t best = kNone;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!eligible(rows[i])) continue;
    // The strict comparison keeps the earlier of two equal rows: priorities 5, 9, 9 give index 1.
    // With >= the last would win and rows queued first would lose their turn.
    if (best == kNone || rows[i].AutoShowPriority > rows[best].AutoShowPriority) best = i;
  }
  return best;
}

// Appends the row when its key is new; else replaces the entry in place only with a strictly higher
// priority.
template <class Rows, class Row>
void Upsert(Rows& rows, const Row& row) {
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
    return r.FeatureId == row.FeatureId && r.Type == row.Type;
  });
  if (it == rows.end()) {
    rows.push_back(row);
    return;
  }
  if (row.AutoShowPriority > it->AutoShowPriority) *it = row;
}

}  // namespace

PopupQueueController::PopupQueueController(engine::di::List<IAutoShowController> features,
                                           std::shared_ptr<IBlockingUiState> blockingUi,
                                           std::shared_ptr<IFeatureAutoShowParametersDataProvider> rows,
                                           std::shared_ptr<IPopupQueueCommonParametersDataProvider> common,
                                           std::shared_ptr<IPopupQueueCooldownStorage> cooldown,
                                           std::shared_ptr<IPlayerStatsStorage> playerStats,
                                           engine::di::Lazy<IUniversalConditionsController> conditions,
                                           engine::di::Lazy<ITutorialController> tutorialController,
                                           engine::di::Lazy<ITutorialStorage> tutorialStorage)
    : _features(std::move(features)),
      _blockingUiState(std::move(blockingUi)),
      _rowsProvider(std::move(rows)),
      _commonProvider(std::move(common)),
      _cooldownStorage(std::move(cooldown)),
      _playerStatsStorage(std::move(playerStats)),
      _conditions(std::move(conditions)),
      _tutorialController(std::move(tutorialController)),
      _tutorialStorage(std::move(tutorialStorage)) {}

PopupQueueController::~PopupQueueController() {
  // Both start-up waits run on this source's token. A coroutine that resumes later still finds its
  // life pointer expired and leaves before it touches the controller.
  _waitForGame.Cancel();
}

const CommonAutoShowParametersData& PopupQueueController::Common() const {
  return _commonProvider->GetCommonParameters();
}

const std::vector<FeatureAutoShowParametersData>& PopupQueueController::Rows() const {
  return _rowsProvider->GetAll();
}

// ---------------------------------------------------------------------------------------------------
// Start of play

void PopupQueueController::Initialize() {
  _isDisposed = false;
  _sessionTotalShows = 0;
  _featureShowsPerSession.clear();
  _shownInCurrentCycle.clear();
  _shownOnConditionThisSession.clear();
  _announcedFeatures.clear();
  _isStartOfPlayWindowOpen = false;
  SubscribeToFeatures();
  if (!_allClosedToken)
    _allClosedToken = _blockingUiState->OnAllClosed().Subscribe([this] { OnBlockingUiClosed(); });
  _waitForGame.Cancel();
  // A cancelled source stays cancelled, so a repeated Initialize needs a fresh one; otherwise the
  // new wait would be called off as it starts.
  _waitForGame = engine::CancellationTokenSource();
  auto wait = WaitForGameAsync(this, _life, _waitForGame.Token());
  wait.Forget();
}

void PopupQueueController::SubscribeToFeatures() {
  for (const auto& feature : _features) {
    if (!feature) continue;
    IAutoShowController* raw = feature.get();
    // The map makes a second Initialize harmless to the subscriptions: a feature already listed is
    // not subscribed twice, which would report each announcement twice. The token is kept for
    // Dispose.
    if (!_featureAvailabilityHandlers.contains(raw)) {
      _featureAvailabilityHandlers[raw] = raw->OnBecameAvailable().Subscribe(
          [this, raw](const std::string& type) { OnFeatureStart(raw->FeatureId(), type); });
    }
    // IFeatureAutoShowTrigger inherits its base virtually, so a static_cast down to it would not
    // compile; the dynamic cast also answers null for features that cannot ask for a show.
    auto* trigger = dynamic_cast<IFeatureAutoShowTrigger*>(raw);
    if (trigger && !_featureAutoShowTriggerHandlers.contains(trigger)) {
      _featureAutoShowTriggerHandlers[trigger] = trigger->OnFeatureAutoShowRequested().Subscribe(
          [this, raw](const std::string& type) { OnFeatureAutoShowRequested(raw->FeatureId(), type); });
    }
  }
}

engine::Task<> PopupQueueController::WaitForGameAsync(PopupQueueController* self, std::weak_ptr<int> life,
                                                      engine::CancellationToken token) {
  // Reads only statics, so the test cannot outlive anything it touches.
  auto found = engine::WaitUntil(
      [] {
        const auto hud = LocatedService<IHudState>();
        return hud && hud->IsGameReady() && hud->HudExists();
      },
      token);
  co_await found;
  // life is tested before self is read, because self may already be destroyed when the wait
  // resumes. Swapping the two tests would read freed memory.
  if (life.expired() || self->_isDisposed) co_return;
  self->OnGameFound();
}

void PopupQueueController::OnGameFound() {
  const auto hud = LocatedService<IHudState>();
  engine::Event<EGameUIState>* changed = hud ? hud->StateChanged() : nullptr;
  // Without the state event the queue stays unsubscribed, and StartCycle refuses to run in that
  // state.
  if (!changed) return;
  // The event is held as a raw pointer, so this reference to its HUD object tells Dispose whether
  // there is still something to unsubscribe from.
  _gameUi = engine::Ref<engine::Object>(hud->HudObject());
  _gameUiStateChanged = changed;
  _stateChangedToken = changed->Subscribe([this](EGameUIState state) { OnGameUiStateChanged(state); });
  _isGameUiSubscribed = true;
  // The login rows have to be queued before the first cycle picks, or it would choose among the
  // announced rows alone. If auto-show is refused now, OnLogin leaves a flag and the rows are
  // queued later.
  OnLogin();
  // The start-of-play cycle picks once the features that announce as the board comes up have done so: a
  // popup announced a few frames earlier must not take the show from one of a higher priority.
  _isStartOfPlayWindowOpen = true;
  // Unscaled time keeps the window's length independent of the game's time scale, so a paused game
  // does not hold back the first cycle.
  _startOfPlayWindowEndsAt = engine::Time::unscaledTimeAsDouble() + StartOfPlayWindowSeconds;
  // With no announcement to wait for, for example when the table has no enabled OnStart row, the
  // window closes at once and no waiting task is started.
  if (HaveStartFeaturesAnnounced()) {
    CloseStartOfPlayWindow();
    return;
  }
  auto wait = WaitForStartOfPlayAsync(this, _life, _waitForGame.Token());
  wait.Forget();
}

engine::Task<> PopupQueueController::WaitForStartOfPlayAsync(PopupQueueController* self, std::weak_ptr<int> life,
                                                             engine::CancellationToken token) {
  // The expiry test stands first so that short-circuiting keeps the later tests from reading a
  // destroyed controller.
  std::function<bool()> over = [self, life] {
    return life.expired() || self->_isDisposed || !self->_isStartOfPlayWindowOpen ||
           engine::Time::unscaledTimeAsDouble() >= self->_startOfPlayWindowEndsAt;
  };
  engine::Wait waiting = engine::WaitUntil(over, token);
  co_await waiting;
  // OnFeatureStart may have closed the window while this task waited. Without this second look at
  // the flag the start-of-play event would be raised twice.
  if (life.expired() || self->_isDisposed || !self->_isStartOfPlayWindowOpen) co_return;
  self->CloseStartOfPlayWindow();
}

// Answers true when each enabled OnStart row belongs to a feature that has announced itself or is
// not bound at all. With rows for A, B and C, where C has no implementation, an announcement from
// A still gives false and one from B then gives true. Any announcement counts for its feature,
// whatever type it names.
bool PopupQueueController::HaveStartFeaturesAnnounced() const {
  for (const Row& row : Rows()) {
    if (!row.AutoShowEnabled || row.AutoShowTrigger != EAutoShowTriggerType::OnStart) continue;
    if (_announcedFeatures.contains(row.FeatureId)) continue;
    const bool bound = std::any_of(_features.begin(), _features.end(), [&](const auto& feature) {
      return feature && feature->FeatureId() == row.FeatureId;
    });
    if (bound) return false;
  }
  return true;
}

void PopupQueueController::CloseStartOfPlayWindow() {
  // The flag has to fall before the event is raised, because StartCycle returns at once while the
  // window is open.
  _isStartOfPlayWindowOpen = false;
  OnSessionStartAutoShowEvent();
}

// ---------------------------------------------------------------------------------------------------
// Permission

bool PopupQueueController::IsAutoShowAllowed() {
  // The gate for all shows: callers test it before they queue or start anything, and RequestShow
  // tests it again just before the popup opens.
  const auto hud = LocatedService<IHudState>();
  if (!hud || !hud->IsGameReady()) return false;
  // A count of 1 is refused and 2 passes, so nothing shows by itself until the game has been
  // entered a second time.
  if (_playerStatsStorage->GetStat(EPlayerStatInt::GameEntersCount) < 2) return false;
  if (_tutorialController.Value()->TutorialIsActive()) return false;
  // The queue's own blocking id counts as well, so the gate stays shut while one of its popups is
  // showing.
  if (_blockingUiState->IsAnyOpen()) return false;
  if (!hud->IsState(EGameUIState::Vovurido)) return false;
  if (_tutorialStorage.Value()->HaveUncompletedTutorial()) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Triggers

void PopupQueueController::OnLogin() {
  if (IsAutoShowAllowed())
    EnqueueByTrigger(EAutoShowTriggerType::OnLogin);
  else
    _pendingOnLoginTrigger = true;
}

void PopupQueueController::OnSessionStartAutoShowEvent() {
  // A refused permission is remembered, but a start declined inside StartCycle, by the cooldown or
  // a spent session limit, is not: that event is used up.
  if (IsAutoShowAllowed())
    StartCycle(Common().SessionStartWindowShowAmount);
  else
    _pendingSessionStartAutoShowEvent = true;
}

void PopupQueueController::EnqueueByTrigger(EAutoShowTriggerType trigger) {
  for (const Row& row : Rows()) {
    if (!row.AutoShowEnabled || row.AutoShowTrigger != trigger) continue;
    // The condition is tested here and again when a cycle picks, since it may stop holding while
    // the row waits.
    if (!IsConditionSatisfiedIfAny(row)) continue;
    TryEnqueue(row);
  }
}

void PopupQueueController::OnFeatureStart(const std::string& featureId, const std::string& type) {
  if (featureId.empty()) return;
  // Recorded before the rows are looked at and even if none matches, because
  // HaveStartFeaturesAnnounced waits for the feature and not for a particular row.
  _announcedFeatures.insert(featureId);
  bool matched = false;
  for (const Row& row : Rows()) {
    if (!row.AutoShowEnabled || row.AutoShowTrigger != EAutoShowTriggerType::OnStart) continue;
    // A row with an empty Type accepts any report: a report of "gold" matches rows typed "" and
    // "gold" but not "gems".
    if (row.FeatureId != featureId || (!row.Type.empty() && row.Type != type)) continue;
    matched = true;
    TryEnqueue(row);
  }
  if (!matched)
    engine::Log::Warning("[PopupQueue] No config items for OnStart FeatureId='" + featureId + "' Type='" +
                         type + "'");
  // The last awaited announcement of the start of play lets its cycle pick at once.
  if (_isStartOfPlayWindowOpen && HaveStartFeaturesAnnounced()) {
    CloseStartOfPlayWindow();
    // The start-of-play event has just had its chance to run a cycle, so this announcement must
    // not go on to start an in-game one as well.
    return;
  }
  TryStartInGameCycleIfPossible();
}

void PopupQueueController::TryStartInGameCycleIfPossible() {
  // A cycle already under way must not be restarted, as StartCycle would reset its remaining count
  // and forget which keys it has tried.
  if (!IsAutoShowAllowed() || _isShowing || _isInCycle) return;
  const auto hud = LocatedService<IHudState>();
  if (!hud || !hud->IsState(EGameUIState::Vovurido)) return;
  if (_pendingQueue.empty()) return;
  StartCycle(Common().SessionWindowShowAmount);
}

// ---------------------------------------------------------------------------------------------------
// Cycles

void PopupQueueController::StartCycle(std::int32_t amount) {
  // Until the queue has found the game its start of play has not begun: an announcement made as the board
  // comes up only queues, so the start of play weighs it with the others by priority.
  if (_isStartOfPlayWindowOpen || !_isGameUiSubscribed) return;
  if (amount <= 0 || !IsAutoShowAllowed()) return;
  if (IsCooldownActive()) return;
  const std::int32_t total = Common().MaxAutoShowsPerSession;
  if (_sessionTotalShows >= total) return;
  // The cycle is cut to what the session still allows: amount 3 with a limit of 5 and 4 shows so
  // far leaves 1.
  _remainingInCurrentCycle = std::min(amount, total - _sessionTotalShows);
  _isInCycle = true;
  _shownInCurrentCycle.clear();
  TryShowNextFromCycle();
}

void PopupQueueController::TryShowNextFromCycle() {
  // The limits are tested before each popup and not just at the start, because the previous show
  // took time and may have started a cooldown or used up the session's last show.
  if (_blockingUiState->IsAnyOpen() || !_isInCycle || _remainingInCurrentCycle < 1 ||
      _sessionTotalShows >= Common().MaxAutoShowsPerSession || IsCooldownActive()) {
    EndCycle();
    return;
  }
  const std::size_t chosen = PickHighest(_pendingQueue, [this](const Row& row) {
    return !_shownInCurrentCycle.contains(KeyOf(row)) && CanShowItemInSession(row) &&
           IsConditionSatisfiedIfAny(row);
  });
  if (chosen == kNone) {
    EndCycle();
    return;
  }
  // Copied before the erase, which destroys or overwrites the element that a reference would point
  // to.
  const Row row = _pendingQueue[chosen];
  _pendingQueue.erase(_pendingQueue.begin() + static_cast<std::ptrdiff_t>(chosen));
  // Marked before the outcome is known, so a row that fails to show is not tried again in this
  // cycle, even if its feature announces it anew.
  _shownInCurrentCycle.insert(KeyOf(row));
  RequestShow(row, EPopupShowSource::Cycle, chosen);
}

void PopupQueueController::RequestShow(const Row& row, EPopupShowSource source, std::size_t takenFrom) {
  if (!IsAutoShowAllowed()) {
    QA_TRACE(QaTraceValues::PopupQueue("deferred", &row, engine::Enum::ToString(source), "not_allowed"));
    // The row waits for the next allowed moment in the list it came from, at its place; a cycle that
    // cannot show ends, so the next return to the board starts a fresh one.
    if (source == EPopupShowSource::Cycle) {
      // Putting the row back at its old index keeps ties breaking as before: taken from index 2 of
      // five rows, it returns to index 2 of the remaining four. The clamp keeps the iterator
      // within the list if it has become shorter.
      _pendingQueue.insert(
          _pendingQueue.begin() + static_cast<std::ptrdiff_t>(std::min(takenFrom, _pendingQueue.size())),
          row);
      EndCycle();
    } else if (takenFrom == kNoList) {
      // A request that came straight from a feature has no earlier place, so it is merged by key
      // and cannot stand in the list twice.
      UpsertPendingFeatureTrigger(row);
    } else {
      _pendingFeatureTriggers.insert(
          _pendingFeatureTriggers.begin() +
              static_cast<std::ptrdiff_t>(std::min(takenFrom, _pendingFeatureTriggers.size())),
          row);
    }
    return;
  }
  auto feature = FindFeatureForConfig(row);
  if (!feature) {
    engine::Log::Warning("[PopupQueueController] Не найдена реализация IAutoShowFeature для FeatureId=" +
                         row.FeatureId + ", Type=" + row.Type);
    QA_TRACE(QaTraceValues::PopupQueue("skipped", &row, engine::Enum::ToString(source), "no_feature"));
    // The row has already left its list and is not put back, so one without an implementation is
    // dropped and the next candidate gets its turn.
    ContinueQueueAfterSkippedShow(source);
    return;
  }
  // The coroutine takes the feature and the row by value. The row here refers to a local of the
  // caller, which is gone by the time a suspended show resumes.
  auto show = ShowFeatureAsync(this, _life, std::move(feature), row, source);
  show.Forget();
}

// An implementation whose current type equals the row's is preferred; after that, a typed one of
// the same feature is switched to the row's type. Reversing the loops could retype a shared
// implementation although another already serves that type. The switch stays in force after the
// show.
std::shared_ptr<IAutoShowController> PopupQueueController::FindFeatureForConfig(const Row& row) {
  for (const auto& feature : _features)
    if (feature && feature->FeatureId() == row.FeatureId && feature->Type() == row.Type) return feature;
  for (const auto& feature : _features) {
    auto* typed = dynamic_cast<ITypedAutoShowController*>(feature.get());
    if (!typed || feature->FeatureId() != row.FeatureId) continue;
    typed->SetType(row.Type);
    return feature;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Showing

engine::Task<> PopupQueueController::ShowFeatureAsync(PopupQueueController* self, std::weak_ptr<int> life,
                                                      std::shared_ptr<IAutoShowController> feature, Row row,
                                                      EPopupShowSource source) {
  self->_currentItem = row;
  self->_isShowing = true;
  self->_currentSource = source;
  // From here IsAutoShowAllowed answers false, so triggers that arrive during the show are queued,
  // remembered or ignored instead of opening a second popup.
  self->_blockingUiState->SetOpen(BlockingUiId, true);
  QA_TRACE(QaTraceValues::PopupQueue("show", &row, engine::Enum::ToString(source), {}));

  bool shown = false;
  [[maybe_unused]] bool failed = false;
  // Failures end here because the task was started with Forget and nobody awaits it. An escaping
  // exception would skip the release below, leaving the blocking id open and _isShowing set, and
  // the queue would stand still.
  try {
    auto showing = feature->ShowAutoAsync();
    shown = co_await showing;
  } catch (const engine::OperationCanceled&) {
    // The show was called off (the game quits, or its feature gave it up): not shown, and no fault.
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    failed = true;
  } catch (...) {
    engine::Log::Exception(std::current_exception());
    failed = true;
  }
  // The controller went while the feature was showing: nothing is left to release or count.
  if (life.expired()) co_return;
  // Released before the next row is requested; with the id still open the gate would refuse it and
  // the row would be deferred.
  self->ReleaseBlockingUi();
  QA_TRACE(QaTraceValues::PopupQueue(shown ? "shown" : "skipped", &row, engine::Enum::ToString(source),
                                     shown ? "" : failed ? "error" : "not_shown"));

  if (shown) {
    self->RegisterItemShown(row, source);
    if (source == EPopupShowSource::Cycle) self->StartCooldown();
    // The state of this show is cleared before the next is requested. The next show may begin
    // inside the calls below and set the same fields, and clearing them afterwards would wipe its
    // state.
    self->_currentItem.reset();
    self->_isShowing = false;
    self->_currentSource = EPopupShowSource::None;
    if (source == EPopupShowSource::Cycle) {
      // Just a shown popup uses up a place in the cycle. With an amount of 2 and no delay, rows A,
      // B and C can still give B and C when A declines.
      --self->_remainingInCurrentCycle;
      if (self->_remainingInCurrentCycle < 1)
        self->EndCycle();
      else
        self->TryShowNextFromCycle();
    }
    // If the cycle has already begun its next popup, _isShowing is set and this returns at once,
    // so waiting feature requests come after the cycle's popups.
    self->TryShowNextPendingFeatureTrigger();
    self->RunWhatWaitedForTheShow();
    co_return;
  }
  self->_currentItem.reset();
  self->_isShowing = false;
  self->_currentSource = EPopupShowSource::None;
  self->ContinueQueueAfterSkippedShow(source);
  self->RunWhatWaitedForTheShow();
}

// The queue's own release of its blocking id is not heard as a close (see ReleaseBlockingUi), and a return
// to the board that came while the show still held the id found auto-show refused: a start of play or a
// login that waited for that moment runs now, once the queue is idle, so the popups of the start of play are
// not lost to a feature's popup that was open when its window closed.
void PopupQueueController::RunWhatWaitedForTheShow() {
  if (_isShowing || (!_pendingSessionStartAutoShowEvent && !_pendingOnLoginTrigger)) return;
  TryRunPendingWhenAutoShowBecomesAllowed();
}

void PopupQueueController::ReleaseBlockingUi() {
  // Closing the last id raises OnAllClosed inside this call; the flag makes the queue ignore its own.
  _isReleasingBlockingUi = true;
  try {
    _blockingUiState->SetOpen(BlockingUiId, false);
  } catch (...) {
    // Without this reset a throwing listener would leave the flag set, and the queue would ignore
    // later closes of blocking UI.
    _isReleasingBlockingUi = false;
    throw;
  }
  _isReleasingBlockingUi = false;
}

void PopupQueueController::RegisterItemShown(const Row& row, EPopupShowSource source) {
  // A show at a feature's request counts against its own key but not against the session total:
  // one cycle show and two requested ones leave the total at 1.
  if (source != EPopupShowSource::FeatureTrigger) ++_sessionTotalShows;
  ++_featureShowsPerSession[KeyOf(row)];
}

// Clearing the set of tried keys lets a deferred row, which is back in _pendingQueue, be picked by
// the next cycle.
void PopupQueueController::EndCycle() {
  _isInCycle = false;
  _remainingInCurrentCycle = 0;
  _shownInCurrentCycle.clear();
}

// The call may come back here through RequestShow when several rows in a row have no
// implementation. It ends because each attempt has removed its row, and a deferred row returns
// without continuing.
void PopupQueueController::ContinueQueueAfterSkippedShow(EPopupShowSource source) {
  if (source == EPopupShowSource::FeatureTrigger)
    TryShowNextPendingFeatureTrigger();
  else if (source == EPopupShowSource::Cycle && _isInCycle)
    TryShowNextFromCycle();
}

// ---------------------------------------------------------------------------------------------------
// Limits

void PopupQueueController::StartCooldown() {
  const float delay = Common().DelayAfterAutoShowSeconds;
  if (delay > 0)
    _cooldownStorage->SetCooldownEndTimeUtc(TimeManager::UtcNow().AddSeconds(delay));
  else
    _cooldownStorage->SetCooldownEndTimeUtc(std::nullopt);
}

bool PopupQueueController::IsCooldownActive() {
  const auto end = _cooldownStorage->GetCooldownEndTimeUtc();
  if (!end) return false;
  // The end itself no longer counts: with an end of 12:00:30, 12:00:29 is still cooling down and
  // 12:00:30 is not. An end that has passed is removed from storage, so this query can write.
  if (TimeManager::UtcNow() < *end) return true;
  _cooldownStorage->SetCooldownEndTimeUtc(std::nullopt);
  return false;
}

bool PopupQueueController::CanShowItemInSession(const Row& row) const {
  if (_sessionTotalShows >= Common().MaxAutoShowsPerSession) return false;
  return CanShowItemByFeatureMax(row);
}

bool PopupQueueController::CanShowItemByFeatureMax(const Row& row) const {
  const auto it = _featureShowsPerSession.find(KeyOf(row));
  // With a maximum of 2, a key passes unseen and after one show, and is refused after two.
  return it == _featureShowsPerSession.end() || it->second < row.MaxShowPerSession;
}

bool PopupQueueController::IsConditionSatisfiedIfAny(const Row& row) {
  // Rows without a condition return before the lazy conditions controller is resolved.
  if (row.Condition.empty()) return true;
  return _conditions.Value()->IsConditionSatisfied(row.Condition);
}

// ---------------------------------------------------------------------------------------------------
// Feature requests

void PopupQueueController::OnFeatureAutoShowRequested(const std::string& featureId, const std::string& type) {
  const bool allowed = IsAutoShowAllowed();
  if (featureId.empty()) return;
  const Row* best = nullptr;
  for (const Row& row : Rows()) {
    if (!row.AutoShowEnabled || row.AutoShowTrigger != EAutoShowTriggerType::OnFeatureTrigger) continue;
    if (row.FeatureId != featureId || (!row.Type.empty() && row.Type != type)) continue;
    // Of several matching rows one is requested, the highest in priority and, among equals, the
    // first in the table.
    if (!best || row.AutoShowPriority > best->AutoShowPriority) best = &row;
  }
  if (!best) {
    engine::Log::Warning("[PopupQueue] No config items for OnFeatureTrigger FeatureId='" + featureId +
                         "' Type='" + type + "'");
    return;
  }
  const Row row = *best;
  if (allowed)
    TryRequestFeatureTriggerShow(row);
  else
    UpsertPendingFeatureTrigger(row);
}

void PopupQueueController::TryRequestFeatureTriggerShow(const Row& row) {
  const Key key = KeyOf(row);
  // The request takes over from a queued entry with the same key, which would otherwise let a
  // cycle show the popup a second time.
  std::erase_if(_pendingQueue, [&](const Row& r) { return KeyOf(r) == key; });
  // A request that fails its condition or its own maximum is dropped here, not kept for later.
  if (!IsConditionSatisfiedIfAny(row) || !CanShowItemByFeatureMax(row)) return;
  if (_isShowing)
    UpsertPendingFeatureTrigger(row);
  else
    RequestShow(row, EPopupShowSource::FeatureTrigger, kNoList);
}

void PopupQueueController::UpsertPendingFeatureTrigger(const Row& row) {
  Upsert(_pendingFeatureTriggers, row);
}

void PopupQueueController::TryShowNextPendingFeatureTrigger() {
  if (_isShowing || _pendingFeatureTriggers.empty()) return;
  const std::size_t chosen = PickHighest(_pendingFeatureTriggers, [this](const Row& row) {
    // Rows that do not pass stay in the list and are tested again at the next call, so a request
    // can wait for its condition to hold.
    return IsConditionSatisfiedIfAny(row) && CanShowItemByFeatureMax(row);
  });
  if (chosen == kNone) return;
  const Row row = _pendingFeatureTriggers[chosen];
  _pendingFeatureTriggers.erase(_pendingFeatureTriggers.begin() + static_cast<std::ptrdiff_t>(chosen));
  RequestShow(row, EPopupShowSource::FeatureTrigger, chosen);
}

// ---------------------------------------------------------------------------------------------------
// Returns to the board

void PopupQueueController::OnReturnToVovurido() {
  // A refused return leaves no flag, unlike a login; these rows are considered again at the next
  // return to the board.
  if (!IsAutoShowAllowed()) return;
  for (const Row& row : Rows()) {
    if (!row.AutoShowEnabled || row.AutoShowTrigger != EAutoShowTriggerType::OnCondition) continue;
    if (!IsConditionSatisfiedIfAny(row)) continue;
    const Key key = KeyOf(row);
    if (_shownOnConditionThisSession.contains(key) || !CanShowItemInSession(row)) continue;
    // The key is marked when the row is queued, not when its popup shows, so a row that is queued
    // and then fails to show is not queued again by this trigger.
    _shownOnConditionThisSession.insert(key);
    TryEnqueue(row);
  }
}

void PopupQueueController::OnInGameAutoShowEvent() {
  if (IsAutoShowAllowed()) StartCycle(Common().SessionWindowShowAmount);
}

void PopupQueueController::OnGameUiStateChanged(EGameUIState state) {
  if (state != EGameUIState::Vovurido) return;
  // The order matters: work left over from the start goes first, then the OnCondition rows are
  // queued so that the in-game cycle can weigh them. If the first step opens a popup, the gate
  // refuses the other two until a later return.
  TryRunPendingWhenAutoShowBecomesAllowed();
  OnReturnToVovurido();
  OnInGameAutoShowEvent();
}

void PopupQueueController::TryRunPendingWhenAutoShowBecomesAllowed() {
  if (!IsAutoShowAllowed()) return;
  if (_pendingOnLoginTrigger) {
    _pendingOnLoginTrigger = false;
    // Login rows are queued before the waiting start cycle runs below, so that it can choose from
    // them.
    EnqueueByTrigger(EAutoShowTriggerType::OnLogin);
  }
  if (_pendingSessionStartAutoShowEvent) {
    _pendingSessionStartAutoShowEvent = false;
    StartCycle(Common().SessionStartWindowShowAmount);
  }
  TryShowNextPendingFeatureTrigger();
}

void PopupQueueController::OnBlockingUiClosed() {
  if (_isDisposed || _isReleasingBlockingUi) return;
  const auto hud = LocatedService<IHudState>();
  // Closing the last blocking window on the board is treated as a return to it, since the HUD
  // state itself need not change when a window closes.
  if (hud && hud->IsState(EGameUIState::Vovurido)) OnGameUiStateChanged(EGameUIState::Vovurido);
}

// ---------------------------------------------------------------------------------------------------
// Queue entries

void PopupQueueController::TryEnqueue(const Row& row) {
  // A key already tried in the running cycle is turned away, so a repeated announcement cannot
  // bring the same popup back within that cycle.
  if (!CanShowItemInSession(row) || _shownInCurrentCycle.contains(KeyOf(row))) return;
  Upsert(_pendingQueue, row);
  QA_TRACE(QaTraceValues::PopupQueue("queued", &row, "queue", {}));
}

void PopupQueueController::OnWindowOpenedManually(const std::string& featureId, const std::string& type) {
  // An empty type is no wildcard here: it withdraws entries whose own Type is empty and leaves one
  // typed "gold" in place.
  const auto exact = [&](const Row& row) { return row.FeatureId == featureId && row.Type == type; };
  std::erase_if(_pendingQueue, exact);
  std::erase_if(_pendingFeatureTriggers, exact);
}

void PopupQueueController::Dispose() {
  // Set before the wait is cancelled, so a waiting task that resumes sees the flag and leaves
  // without starting play.
  _isDisposed = true;
  _isStartOfPlayWindowOpen = false;
  _waitForGame.Cancel();
  if (_allClosedToken) {
    _blockingUiState->OnAllClosed().Unsubscribe(_allClosedToken);
    // Zero marks the subscription as absent, which lets a later Initialize subscribe again.
    _allClosedToken = 0;
  }
  if (_isGameUiSubscribed) {
    if (_gameUi && _gameUiStateChanged) _gameUiStateChanged->Unsubscribe(_stateChangedToken);
    _isGameUiSubscribed = false;
    _stateChangedToken = 0;
    _gameUi = nullptr;
  }
  // The keys are raw pointers, usable here because _features still holds the owning references.
  for (const auto& [feature, token] : _featureAvailabilityHandlers)
    feature->OnBecameAvailable().Unsubscribe(token);
  _featureAvailabilityHandlers.clear();
  for (const auto& [trigger, token] : _featureAutoShowTriggerHandlers)
    trigger->OnFeatureAutoShowRequested().Unsubscribe(token);
  _featureAutoShowTriggerHandlers.clear();
}
