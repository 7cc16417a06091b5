/*
 * Keeps the local player profile and the server's copy for the session's account in step. A
 * session change starts LoadLoop, which asks until the server answers; HandleLoadedCore then seeds
 * the server, keeps the local data, asks the player or imports the server's profile. Save triggers
 * mark the local data dirty and lead, debounced or at once, to SaveProfileAsync, with
 * _serverStateKnown and _saveInFlight as gates. Two separate waits let callers hold until the
 * first profile is settled or the reload after a sign-in is done, so the load paths must complete
 * them on failure too.
 */
#include "backend/profile/MetaProfileSyncController.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "backend/MetaProfileBackoff.h"
#include "backend/auth/ServerSession.h"
#include "backend/profile/MetaProfileHttpClient.h"
#include "backend/profile/MetaProfileShrinkGuard.h"
#include "backend/profile/MetaProfileStatsReader.h"
#include "backend/profile/MetaProfileSyncStamp.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/Directory.h"
#include "engine/fs/DirectoryCopy.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "engine/task/Timeout.h"
#include "engine/task/Waits.h"
#include "engine/text/Format.h"

namespace {

constexpr const char* kTag = "[MetaProfileSyncController] ";

// Fills {0} with the class name, so a caller's own arguments start at {1}: "[{0}] save
// unauthorized code={1}" needs just the code.
template <class... Args>
std::string SyncText(std::string_view pattern, const Args&... args) {
  return engine::text::Format(engine::CultureInfo::Invariant(), pattern, MetaProfileSyncController::ClassName,
                              args...);
}

std::string SessionUuid() {
  return ServerSession::Uuid().value_or("");
}

engine::TimeSpan Seconds(double seconds) {
  return engine::TimeSpan::FromSeconds(seconds);
}

// Drops the bool, so the timeout around it sees a plain task; the profile gate opens the same way
// for true and false.
engine::Task<> AwaitResolved(engine::Task<bool> resolved) {
  co_await resolved;
}

}  // namespace

MetaProfileSyncController::MetaProfileSyncController(
    std::shared_ptr<IPlayerDataStorageController> storageController,
    engine::di::List<ICloudSaveTrigger> saveTriggers,
    engine::di::Lazy<IAppLifecycleEvents> appLifecycleEvents, std::shared_ptr<GameConfigSO> gameConfig,
    engine::di::Lazy<engine::di::Optional<ICloudSavePopupController>> popup,
    std::shared_ptr<MetaProfileLocalState> localState, std::shared_ptr<MetaProfileAnalytics> analytics,
    engine::di::List<IServerSessionRestorer> sessionRestorers, std::shared_ptr<sdk::http::IHttpClient> http,
    std::shared_ptr<IMonotonicClock> monotonic,
    engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>> gameRefresh)
    : _storageController(std::move(storageController)),
      _saveTriggers(std::move(saveTriggers)),
      _appLifecycleEvents(std::move(appLifecycleEvents)),
      _gameConfig(std::move(gameConfig)),
      _popup(std::move(popup)),
      _localState(std::move(localState)),
      _analytics(std::move(analytics)),
      _sessionRestorers(std::move(sessionRestorers)),
      _http(std::move(http)),
      _monotonic(std::move(monotonic)),
      _gameRefresh(std::move(gameRefresh)) {}

MetaProfileSyncController::~MetaProfileSyncController() = default;

// ---------------------------------------------------------------------------------------------------
// Life

void MetaProfileSyncController::Initialize() {
  // Zero means not subscribed, so the session event is not subscribed twice.
  if (_sessionSubscription == 0)
    _sessionSubscription = ServerSession::Changed.Subscribe([this] { OnSessionChanged(); });
  // An expired pointer covers both the first call and a lifecycle object that has since gone.
  if (_subscribedLifecycle.expired()) {
    const std::shared_ptr<IAppLifecycleEvents> lifecycle = _appLifecycleEvents.Value();
    _pauseSubscription = lifecycle->AppPauseEvent().Subscribe([this](bool paused) { OnAppPause(paused); });
    _exitSubscription = lifecycle->AppExitEvent().Subscribe([this] { OnAppExit(); });
    _focusSubscription = lifecycle->AppFocusEvent().Subscribe([this](bool focused) { OnAppFocus(focused); });
    _subscribedLifecycle = lifecycle;
  }
  for (const auto& trigger : _saveTriggers) {
    _triggerSubscriptions.push_back(trigger->OnSaveTriggered().Subscribe(
        [this](EMetaSavePriority priority) { OnSaveTriggered(priority); }));
  }
  // A session that was authorized before the subscription raises no new event for it, so its load
  // is started here.
  if (ServerSession::IsAuthorized()) OnSessionChanged();
}

void MetaProfileSyncController::Dispose() {
  if (_sessionSubscription != 0) ServerSession::Changed.Unsubscribe(_sessionSubscription);
  _sessionSubscription = 0;
  LeaveLifecycle();
  // Subscriptions and triggers are paired by index, so both lists must keep their order.
  for (std::size_t i = 0; i < _triggerSubscriptions.size() && i < _saveTriggers.size(); ++i)
    _saveTriggers[i]->OnSaveTriggered().Unsubscribe(_triggerSubscriptions[i]);
  _triggerSubscriptions.clear();
  // Ends the debounce wait and the load. An upload under way goes on, as it runs with an empty
  // token and holds its own reference to the controller.
  CancelPendingSave();
  CancelLoad();
}

void MetaProfileSyncController::LeaveLifecycle() {
  // Held weakly: the object that raises the app's events belongs to the boot scene and may be gone.
  if (const std::shared_ptr<IAppLifecycleEvents> lifecycle = _subscribedLifecycle.lock()) {
    lifecycle->AppPauseEvent().Unsubscribe(_pauseSubscription);
    lifecycle->AppExitEvent().Unsubscribe(_exitSubscription);
    lifecycle->AppFocusEvent().Unsubscribe(_focusSubscription);
  }
  _subscribedLifecycle.reset();
}

// The block is tied to the account whose import failed; a session of another account is free to
// load and save.
bool MetaProfileSyncController::IsApplyBlocked() const {
  return _applyFailedUuid && !_applyFailedUuid->empty() && *_applyFailedUuid == SessionUuid();
}

// ---------------------------------------------------------------------------------------------------
// Session and load

void MetaProfileSyncController::OnSessionChanged() {
  // Without a session the save gate closes as well, so the same account goes through a new load
  // when it returns.
  if (!ServerSession::IsAuthorized()) {
    CancelLoad();
    _serverStateKnown = false;
    return;
  }
  // No new load is tried for a blocked account, but a caller waiting for the reload must still be
  // let go.
  if (IsApplyBlocked()) {
    CompletePostAuthProfileReload();
    return;
  }
  if (ServerSession::Uuid() == _loadedUuid) {
    if (_serverStateKnown) {
      CompletePostAuthProfileReload();
      return;
    }
    // The running load or the open choice goes on for the same account.
    if (_loadCts || _awaitingFirstLoadChoice) return;
  }
  // What was learned about the previous account must not reach the next one: an open gate would
  // upload before the new account's profile has been seen, and a kept-local mark would hold back
  // its import.
  CancelLoad();
  _serverStateKnown = false;
  _localKeptUnpushed = false;
  _loadedUuid = ServerSession::Uuid();
  StartLoad();
}

void MetaProfileSyncController::StartLoad() {
  _loadCts.emplace();
  // The coroutine owns a reference, so the controller lives as long as the loop; this needs a
  // controller that is held by a shared_ptr.
  LoadLoop(shared_from_this(), _loadCts->Token()).Forget();
}

void MetaProfileSyncController::CancelLoad() {
  if (!_loadCts) return;
  engine::CancellationTokenSource source = *_loadCts;
  // Cleared before Cancel, so code resumed by the cancellation finds no current load; the local
  // copy still reaches the same source.
  _loadCts.reset();
  source.Cancel();
  source.Dispose();
}

engine::Task<> MetaProfileSyncController::LoadLoop(std::shared_ptr<Self> self,
                                                   engine::CancellationToken token) {
  try {
    // There is no attempt limit: until the server answers, the loop ends by cancellation alone,
    // because saves stay closed without an answer.
    for (std::int32_t attempt = 0;; ++attempt) {
      if (token.IsCancellationRequested()) co_return;
      engine::Task<MetaProfileLoadResult> load = MetaProfileHttpClient::LoadAsync(*self->_http, token);
      const MetaProfileLoadResult result = co_await load;
      // Tested again after the await: an answer for a session that has changed meanwhile must not
      // be applied.
      if (token.IsCancellationRequested()) co_return;
      engine::Log::Info(SyncText("[{0}] load status={1} code={2} models={3} attempt={4}",
                                 engine::Enum::ToString(result.Status), result.HttpCode, result.ModelsCount,
                                 attempt));
      // NotFound is a proper answer as well and ends the loop; retrying it would keep a new
      // player's profile from being uploaded.
      if (result.Status == EMetaProfileLoadStatus::Loaded ||
          result.Status == EMetaProfileLoadStatus::NotFound) {
        self->HandleLoaded(result);
        co_return;
      }
      if (result.Status == EMetaProfileLoadStatus::Failed) {
        engine::Log::Warning(SyncText("[{0}] load failed code={1} error={2} attempt={3}", result.HttpCode,
                                      result.Error.value_or(""), attempt));
        self->ReportLoadFailed(result.HttpCode, attempt);
      } else {
        self->ReportLoadFailed(result.HttpCode, attempt);
        engine::Task<bool> restore = TryRestoreSessionAsync(self, token);
        // The outcome is not used: the loop waits and asks again either way, with whatever session
        // is there by then.
        co_await restore;
      }
      const float delay =
          MetaProfileBackoff::GetDelaySeconds(attempt, LoadRetryBaseSeconds, LoadRetryMaxSeconds);
      // Cancelling the token breaks the wait with OperationCanceled, which ends the loop below.
      co_await engine::Delay(Seconds(delay), engine::TimeKind::Realtime, token);
    }
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
}

void MetaProfileSyncController::ReportLoadFailed(std::int64_t code, std::int32_t attempt) {
  // Limits the events of an endless retry: with a limit of n, attempts 0 to n-1 are reported and
  // later ones are just logged.
  if (attempt < LoadFailedAnalyticsAttempts) _analytics->LoadFailed(std::to_string(code), attempt);
}

engine::Task<bool> MetaProfileSyncController::TryRestoreSessionAsync(std::shared_ptr<Self> self,
                                                                     engine::CancellationToken token) {
  // A copy of the list held by the coroutine, so the loop does not depend on the member across its
  // awaits.
  const engine::di::List<IServerSessionRestorer> restorers = self->_sessionRestorers;
  for (const auto& restorer : restorers) {
    engine::Task<bool> restore = restorer->TryRestoreServerSessionAsync(token);
    // The restorers are asked one after another and the first success ends the search; an empty
    // list gives false.
    if (co_await restore) co_return true;
  }
  co_return false;
}

void MetaProfileSyncController::HandleLoaded(const MetaProfileLoadResult& result) {
  try {
    HandleLoadedCore(result);
  } catch (const std::exception& failure) {
    _analytics->ApplyFailed(std::string(failure.what()));
    engine::Log::Error(SyncText("[{0}] {1} failed — saves stay disabled: {2}", "HandleLoaded",
                                engine::ExceptionFullText(failure)));
    // An unexpected exception is treated like a failed import: the account is blocked, because an
    // upload now could replace a server profile that was never taken over.
    _applyFailedUuid = SessionUuid();
    _serverStateKnown = false;
    // Both waits are released, or callers would stay until their timeouts.
    CompleteProfileResolved(false);
    CompletePostAuthProfileReload();
  }
}

void MetaProfileSyncController::HandleLoadedCore(const MetaProfileLoadResult& result) {
  const std::string uuid = SessionUuid();
  // Read before the flag is set. A wait that gave up sets the flag too, so a result that comes
  // after it is not the first and does not open the choice popup.
  const bool isFirst = !_firstLoadHandled;
  _firstLoadHandled = true;
  const bool found = result.Status == EMetaProfileLoadStatus::Loaded;
  // The baseline for the shrink guard. Zeros for a missing profile let a new player's first upload
  // pass.
  _serverModelsCount = found ? result.ModelsCount : 0;
  _serverPlayTimeSeconds = found ? result.PlayTimeSeconds : 0;

  if (!found) {
    _localKeptUnpushed = false;
    _serverStateKnown = true;
    // The order matters: MarkSynced drops the dirty mark, so MarkDirty has to follow, or the seed
    // would not count as unsent if the app ended before the upload.
    _localState->MarkSynced(uuid, std::nullopt);
    _localState->MarkDirty(true);
    engine::Log::Info(std::string(kTag) + "server has no profile — local is the seed.");
    FinishLoad(isFirst, false);
    ScheduleDebouncedSave();
    return;
  }

  const bool dirty = _localState->IsDirtyFor(uuid);
  // Dirty data survives only against a server that has not moved on. With last sync stamp A, a
  // server at A keeps the local data, while a server at B wins unless B is the pending upload; a
  // missing stamp counts as changed.
  if (dirty && !_localState->IsServerUnchangedSinceSync(result.SyncStamp)) {
    _analytics->LocalOverridden(ServerChangedReason);
    // The unsent local progress is about to be replaced: a copy of the save
    // folder stays behind.
    engine::Log::Warning(std::string(kTag) +
                         "local is dirty but server profile changed since last "
                         "sync — server wins. " +
                         BackUpLocalSaves());
  } else if (dirty) {
    MarkLocalKept();
    _analytics->LocalKept(DirtyLocalReason);
    // Has to be set before the flush below, as CanSave refuses while the server state is unknown.
    _serverStateKnown = true;
    FinishLoad(isFirst, false);
    FlushSaveImmediate(EMetaProfileSaveReason::TriggerImmediate);
    return;
  }

  if (isFirst && _gameConfig && _gameConfig->CloudSavePopupEnabled && _shouldAskOnFirstLoad) {
    // Set before the popup starts, so a repeated session event or a return to the app does not
    // begin a second load while the player chooses. FinishLoad is skipped here;
    // ResolveFirstLoadAsync completes the waits.
    _awaitingFirstLoadChoice = true;
    ResolveFirstLoadAsync(shared_from_this(), result.ModelsJson, result.SyncStamp).Forget();
    return;
  }
  // Local data that was kept earlier and not yet uploaded is not overwritten by a later load.
  if (_localKeptUnpushed) {
    _serverStateKnown = true;
    FinishLoad(isFirst, false);
    return;
  }
  const bool applied = TryApplyServerProfile(result.ModelsJson);
  // After a failed import the state stays unknown, which keeps uploads closed, and the sync marks
  // stay as they were.
  _serverStateKnown = applied;
  if (applied) _localState->MarkSynced(uuid, result.SyncStamp);
  FinishLoad(isFirst, applied);
}

void MetaProfileSyncController::MarkLocalKept() {
  _localKeptUnpushed = true;
  engine::Log::Info(std::string(kTag) +
                    "local kept — server profile not applied until first successful save.");
}

void MetaProfileSyncController::FinishLoad(bool isFirst, bool refreshPending) {
  if (isFirst) CompleteProfileResolved(true);
  // After an import the reload is finished by RefreshGameAfterServerProfileAsync, so the waiting
  // caller does not go on before the game has been refreshed.
  if (!refreshPending) CompletePostAuthProfileReload();
}

void MetaProfileSyncController::CompleteProfileResolved(bool value) {
  // The first value wins; a load that ends after a timeout may call this again without effect.
  _profileResolved.TrySetResult(value);
}

// Returns a sentence for the caller's log line. A failed copy is told there instead of being
// thrown, so it does not stop the load.
std::string MetaProfileSyncController::BackUpLocalSaves() {
  const std::string saves = _storageController->SaveDirectoryPath();
  const std::string root = saves + LocalBackupSuffix;
  try {
    if (!engine::fs::DirectoryExists(saves)) return "There were no local saves to copy.";
    const std::string copy =
        root + "/" +
        engine::DateTime::UtcNow().ToString("yyyyMMdd_HHmmss_fffffff", engine::CultureInfo::Invariant());
    engine::fs::CreateDirectory(root);
    engine::fs::CopyDirectory(saves, copy);
    // The names sort by time: the oldest go first.
    std::vector<std::string> copies = engine::fs::GetDirectories(root);
    // The new copy counts too: with a limit of n and n+2 folders, the two at the front go.
    while (copies.size() > static_cast<std::size_t>(KeptLocalBackups)) {
      engine::fs::DeleteDirectory(copies.front());
      copies.erase(copies.begin());
    }
    return "Local saves copied to '" + copy + "'.";
  } catch (const std::exception& failure) {
    return "The local saves could not be copied: " + engine::ExceptionFullText(failure);
  }
}

engine::Task<> MetaProfileSyncController::WaitForProfileResolvedAsync() {
  // With no session there is nothing to wait for. Marking the first load as handled also means
  // that a later sign-in does not ask the player for a choice.
  if (!_firstLoadHandled && !ServerSession::IsAuthorized()) {
    engine::Log::Info(std::string(kTag) + "no server session — resolving profile gate as local.");
    _firstLoadHandled = true;
    CompleteProfileResolved(false);
    co_return;
  }
  // Keeps the controller alive across the awaits below.
  auto self = shared_from_this();
  bool timedOut = false;
  try {
    engine::Task<> resolved = engine::Timeout(AwaitResolved(_profileResolved.Task()),
                                              Seconds(FirstLoadTimeoutSeconds), engine::TimeKind::Realtime);
    co_await resolved;
  } catch (const engine::TimeoutError&) {
    // Just a note for later, since C++ does not allow co_await inside a catch handler and the
    // second wait has to come after it.
    timedOut = true;
  }
  if (!timedOut) co_return;
  if (self->_firstLoadHandled) {
    // A result is in and the choice popup is open: the player's answer ends the
    // wait.
    engine::Task<bool> resolved = self->_profileResolved.Task();
    co_await resolved;
    co_return;
  }
  engine::Log::Warning(
      SyncText("[{0}] first profile load timed out after {1}s "
               "— proceeding local, load keeps retrying.",
               static_cast<int>(FirstLoadTimeoutSeconds)));
  // The load goes on in the background; its result will no longer count as the first, so it is
  // handled without a popup.
  self->_firstLoadHandled = true;
  self->CompleteProfileResolved(false);
}

// Has to come before the reload it is meant for: while the flag is down, both the wait and its
// completion return at once.
void MetaProfileSyncController::BeginAwaitingPostAuthProfileReload() {
  _awaitingPostAuthProfileReload = true;
  _postAuthProfileReloadTcs.emplace();
}

engine::Task<> MetaProfileSyncController::WaitForPostAuthProfileReloadAsync() {
  if (!_awaitingPostAuthProfileReload || !_postAuthProfileReloadTcs) co_return;
  auto self = shared_from_this();
  try {
    engine::Task<> wait =
        engine::Timeout(_postAuthProfileReloadTcs->Task(), Seconds(PostAuthProfileReloadTimeoutSeconds),
                        engine::TimeKind::Realtime);
    co_await wait;
  } catch (const engine::TimeoutError&) {
  }
  // After a timeout this lowers the flag and drops the source, so a late completion has nothing
  // left to do. After a normal end it usually finds the flag down.
  self->CompletePostAuthProfileReload();
}

void MetaProfileSyncController::CompletePostAuthProfileReload() {
  if (!_awaitingPostAuthProfileReload) return;
  _awaitingPostAuthProfileReload = false;
  if (_postAuthProfileReloadTcs) {
    const engine::TaskCompletionSource<> source = *_postAuthProfileReloadTcs;
    // The member is cleared before the result is set, because a waiter resumed by it could start
    // the next round, whose source must not be reset here.
    _postAuthProfileReloadTcs.reset();
    source.TrySetResult();
  }
}

void MetaProfileSyncController::OnAppFocus(bool focused) {
  // A return to the app is a chance to catch up, except where a load is pointless or the player
  // still has the choice open.
  if (!focused || !ServerSession::IsAuthorized() || IsApplyBlocked() || _awaitingFirstLoadChoice) return;
  if (!_serverStateKnown && !_loadCts) {
    _loadedUuid = ServerSession::Uuid();
    StartLoad();
  } else if (_localState->IsDirtyFor(SessionUuid())) {
    // Covers progress whose earlier upload failed or was refused; CanSave still decides when the
    // wait is over.
    ScheduleDebouncedSave();
  }
}

// The models and the stamp come by value, since the load result they are taken from is gone while
// the popup is still open.
engine::Task<> MetaProfileSyncController::ResolveFirstLoadAsync(std::shared_ptr<Self> self,
                                                                std::optional<std::string> modelsJson,
                                                                std::optional<std::string> stamp) {
  try {
    // The account is noted before the popup opens, to tell afterwards whether the answer still
    // belongs to it.
    const std::string uuid = SessionUuid();
    std::shared_ptr<ICloudSavePopupController> popup = self->_popup.Value();
    if (!popup) throw engine::InvalidOperation("no cloud-save popup is bound");
    engine::Task<ECloudSaveChoice> ask = popup->ShowChoiceAsync();
    const ECloudSaveChoice choice = co_await ask;
    if (!ServerSession::IsAuthorized() || SessionUuid() != uuid) {
      engine::Log::Warning(std::string(kTag) + "session changed while choosing profile — choice dropped.");
      self->CompletePostAuthProfileReload();
    } else if (choice == ECloudSaveChoice::KeepLocal) {
      self->MarkLocalKept();
      self->_serverStateKnown = true;
      // The player chose the local profile, so less play time must not block its upload. The model
      // count still applies: with 10 server models, 4 local ones are blocked (10 > 8) and 5 pass.
      self->_serverPlayTimeSeconds = 0;
      // Stores the server's stamp as the synced one, so a later load sees an unchanged server and
      // keeps the dirty data. MarkDirty comes after, since MarkSynced removes that mark.
      self->_localState->MarkSynced(uuid, stamp);
      self->_localState->MarkDirty(true);
      self->_analytics->LocalKept(PopupChoiceReason);
      self->CompletePostAuthProfileReload();
      self->FlushSaveImmediate(EMetaProfileSaveReason::TriggerImmediate);
    } else {
      const bool applied = self->TryApplyServerProfile(modelsJson);
      self->_serverStateKnown = applied;
      if (applied) {
        self->_localState->MarkSynced(uuid, stamp);
      } else {
        // Only the failed import needs this; after a successful one the game refresh completes the
        // reload.
        self->CompletePostAuthProfileReload();
      }
    }
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string(kTag) + "ResolveFirstLoadAsync failed: " + failure.what());
    self->CompletePostAuthProfileReload();
  }
  // Reached after each of the branches and after an exception. Without it, focus handling would
  // stay off and callers at the profile gate would wait on.
  self->_awaitingFirstLoadChoice = false;
  self->CompleteProfileResolved(true);
}

bool MetaProfileSyncController::TryApplyServerProfile(const std::optional<std::string>& modelsJson) {
  if (!modelsJson || modelsJson->empty()) {
    _analytics->ApplyFailed(std::string("empty models"));
    engine::Log::Error(std::string(kTag) + "server profile is empty — saves stay disabled.");
    // Blocks the account for uploads and further loads, as the server's profile could not be taken
    // over.
    _applyFailedUuid = SessionUuid();
    return false;
  }
  try {
    // The import checks every model before it writes one: a bad model leaves
    // every save file as it was.
    _storageController->ApplyCloudData(*modelsJson);
    // Comes after the import, so that what is read back from disk is the imported data.
    _storageController->ReloadFromDiskAndNotify();
  } catch (const std::exception& failure) {
    _analytics->ApplyFailed(std::string(failure.what()));
    engine::Log::Error(SyncText("[{0}] apply server profile failed — saves stay disabled: {1}",
                                engine::ExceptionFullText(failure)));
    // A failed reload blocks as well: the files may be new while the running data is old, and
    // saving that would undo the import.
    _applyFailedUuid = SessionUuid();
    return false;
  }
  engine::Log::Info(std::string(kTag) + "profile applied from server.");
  // Started without being awaited, so true means that the data was imported, not that the game has
  // been refreshed.
  RefreshGameAfterServerProfileAsync(shared_from_this()).Forget();
  return true;
}

engine::Task<> MetaProfileSyncController::RefreshGameAfterServerProfileAsync(std::shared_ptr<Self> self) {
  try {
    // A game not running yet starts from the imported saves by itself.
    std::shared_ptr<IServerProfileGameRefresh> refresh = self->_gameRefresh.Value();
    if (refresh && refresh->IsGameReady()) {
      engine::Task<> run = refresh->ApplyCloudSaveAndRefreshAsync();
      co_await run;
    }
  } catch (const std::exception& failure) {
    engine::Log::Error(std::string(kTag) + "RefreshGameAfterServerProfileAsync failed: " + failure.what());
  }
  // Runs with or without a running game and after a failure too, as nothing else completes the
  // reload wait on this path but its timeout.
  self->CompletePostAuthProfileReload();
}

// ---------------------------------------------------------------------------------------------------
// Save side

void MetaProfileSyncController::OnSaveTriggered(EMetaSavePriority priority) {
  if (IsApplyBlocked()) {
    // Triggers come again and again, so the error is logged once.
    if (!_applyBlockedReported) {
      _applyBlockedReported = true;
      engine::Log::Error(std::string(kTag) +
                         "progress is not saved to server — server profile "
                         "failed to apply this session, saves "
                         "disabled until page reload.");
    }
  } else {
    // Done before the gates below, so a change made offline or during a load is remembered even
    // though no upload follows now.
    _localState->MarkDirty(_serverStateKnown);
  }
  if (_saveInFlight) {
    // The payload under way may lack this change. The flag keeps the dirty mark in place and makes
    // SaveProfileAsync schedule another upload.
    _savePending = true;
    return;
  }
  if (!CanSave()) return;
  if (priority == EMetaSavePriority::Immediate) {
    FlushSaveImmediate(EMetaProfileSaveReason::TriggerImmediate);
  } else {
    ScheduleDebouncedSave();
  }
}

void MetaProfileSyncController::OnAppPause(bool paused) {
  // Skips the debounce delay, as the app may not run long enough for it; resuming saves nothing
  // here.
  if (paused) FlushSaveImmediate(EMetaProfileSaveReason::AppPause);
}

void MetaProfileSyncController::OnAppExit() {
  FlushSaveImmediate(EMetaProfileSaveReason::AppExit);
}

// More than a test: during an upload it also records that another one is wanted, so callers may
// drop their request when it returns false.
bool MetaProfileSyncController::CanSave() {
  if (!ServerSession::IsAuthorized()) {
    // Whole literals: a save trigger comes with every periodic save, and its line allocates nothing.
    engine::Log::Info("[MetaProfileSyncController] save trigger ignored — no server session.");
    return false;
  }
  if (!_serverStateKnown) {
    engine::Log::Info("[MetaProfileSyncController] save trigger ignored — server profile not applied yet.");
    return false;
  }
  if (_saveInFlight) {
    _savePending = true;
    return false;
  }
  return true;
}

void MetaProfileSyncController::ScheduleDebouncedSave() {
  // A running wait is not restarted, so a steady flow of triggers cannot put the upload off for
  // ever. Three triggers within one wait give one upload and a count of 2.
  if (_debounceCts) {
    ++_coalescedCount;
    return;
  }
  _debounceCts.emplace();
  DebouncedSave(shared_from_this(), *_debounceCts).Forget();
}

engine::Task<> MetaProfileSyncController::DebouncedSave(std::shared_ptr<Self> self,
                                                        engine::CancellationTokenSource source) {
  const engine::CancellationToken token = source.Token();
  try {
    co_await engine::Delay(Seconds(DebounceSeconds), engine::TimeKind::Realtime, token);
    if (self->_lastSaveMonotonic) {
      // Measured from the start of the last upload on a clock that does not follow changes of the
      // system time. If the minimum were 10 seconds and 4 had passed, the wait would be 6 more.
      const double elapsed = (self->_monotonic->Elapsed() - *self->_lastSaveMonotonic).TotalSeconds();
      if (elapsed < MinSaveIntervalSeconds)
        co_await engine::Delay(Seconds(MinSaveIntervalSeconds - elapsed), engine::TimeKind::Realtime, token);
    }
    // Asked again here, because the session or the server state may have changed during the waits.
    if (self->CanSave()) self->ExecuteSave(EMetaProfileSaveReason::Debounced);
  } catch (const engine::OperationCanceled&) {
  }
  // A flush may have replaced the source already; only this wait's own is
  // released.
  if (self->_debounceCts && *self->_debounceCts == source) self->_debounceCts.reset();
  source.Dispose();
}

void MetaProfileSyncController::CancelPendingSave() {
  if (!_debounceCts) return;
  engine::CancellationTokenSource source = *_debounceCts;
  // Cleared first, so the cancelled wait sees that the current source is not its own and leaves a
  // newer one alone.
  _debounceCts.reset();
  source.Cancel();
  source.Dispose();
}

void MetaProfileSyncController::FlushSaveImmediate(EMetaProfileSaveReason reason) {
  // The open wait goes first, or the same change would be uploaded now and again when the wait
  // ends.
  CancelPendingSave();
  if (CanSave()) ExecuteSave(reason);
}

void MetaProfileSyncController::ExecuteSave(EMetaProfileSaveReason reason) {
  if (_coalescedCount > 0) {
    engine::Log::Info(SyncText("[{0}] coalesced {1} save trigger(s) before {2}", _coalescedCount,
                               engine::Enum::ToString(reason)));
    _coalescedCount = 0;
  }
  // Taken when the upload starts, so a failed one counts towards the minimum interval as well.
  _lastSaveUtc = engine::DateTime::UtcNow();
  _lastSaveMonotonic = _monotonic->Elapsed();
  SaveProfileAsync(shared_from_this(), reason).Forget();
}

// Builds the body and its three figures in one pass, so the stamp and the play time describe the
// very models that are sent. Without a statistics model the stamp stays empty and the play time 0.
std::string MetaProfileSyncController::BuildProfilePayload(std::int32_t& modelsCount,
                                                           std::optional<std::string>& stamp,
                                                           std::int64_t& playTimeSeconds) const {
  modelsCount = 0;
  stamp.reset();
  playTimeSeconds = 0;
  bool statsFound = false;
  std::string payload = R"({"models":[)";
  for (const auto& storage : _storageController->GetPlayerDataStorages()) {
    const std::shared_ptr<const engine::Json> token = storage->GetJsonToken();
    if (!token) continue;
    // The first match alone is read, the same choice that MetaProfileStatsReader::Find makes on
    // the server's array.
    if (!statsFound && MetaProfileStatsReader::IsStatsModel(*token)) {
      statsFound = true;
      stamp = MetaProfileSyncStamp::FromModel(*token);
      playTimeSeconds = MetaProfileStatsReader::ReadPlayTimeSeconds(token.get());
    }
    // The comma depends on the models written, not on the loop position. With storages a, null and
    // c the result is {"models":[a,c]} and the count 2.
    if (modelsCount > 0) payload += ',';
    payload += engine::json::Write(*token);
    ++modelsCount;
  }
  payload += "]}";
  return payload;
}

engine::Task<> MetaProfileSyncController::SaveProfileAsync(std::shared_ptr<Self> self,
                                                           EMetaProfileSaveReason reason) {
  self->_saveInFlight = true;
  // Lowered before the payload is built, so a flag found up later stands for a change that may be
  // missing from it.
  self->_savePending = false;
  try {
    const std::string uuid = SessionUuid();
    std::int32_t localModels = 0;
    std::optional<std::string> stamp;
    std::int64_t localPlayTime = 0;
    const std::string payload = self->BuildProfilePayload(localModels, stamp, localPlayTime);
    bool go = true;
    // Compares with the last known server profile. With 100 seconds of play time on the server and
    // 90 locally the upload is blocked, whatever the model counts are.
    if (MetaProfileShrinkGuard::IsSuspicious(self->_serverModelsCount, self->_serverPlayTimeSeconds,
                                             localModels, localPlayTime)) {
      go = false;
      // The block holds for each such save; the flag limits just the event and the log line.
      if (!self->_shrinkBlockedReported) {
        self->_shrinkBlockedReported = true;
        self->_analytics->SaveBlockedShrunk(self->_serverModelsCount, localModels);
        engine::Log::Error(
            SyncText("[{0}] save blocked — local profile looks older than "
                     "server: serverModels={1} "
                     "localModels={2} serverPlayTime={3}s localPlayTime={4}s",
                     self->_serverModelsCount, localModels, self->_serverPlayTimeSeconds, localPlayTime));
      }
    }
    const std::int64_t bytes = static_cast<std::int64_t>(payload.size());
    // Counts the bytes of the whole body; a body of exactly MaxProfileBytes still goes out.
    if (go && bytes > MaxProfileBytes) {
      go = false;
      if (!self->_tooLargeReported) {
        self->_tooLargeReported = true;
        self->_analytics->SaveFailed(TooLargeCode, 0);
        engine::Log::Error(SyncText("[{0}] save skipped — profile {1} bytes exceeds server limit {2}.", bytes,
                                    MaxProfileBytes));
      }
    }
    if (go) {
      engine::Log::Info(SyncText("[{0}] → save ({1} bytes, {2})", bytes, engine::Enum::ToString(reason)));
      // Stored before sending: if the app ends before the answer arrives, the next load can
      // recognize the server's new stamp as this upload and not as a foreign change.
      self->_localState->MarkSending(stamp);
      for (std::int32_t attempt = 0; attempt < SaveAttempts;) {
        // Tested before each try, because a delay or a session restore may have brought another
        // account, and this payload belongs to the first one.
        if (!ServerSession::IsAuthorized() || SessionUuid() != uuid) {
          engine::Log::Warning(std::string(kTag) + "save aborted — session changed during save.");
          break;
        }
        // The body is copied for each try, so a retry sends the same data and the stamp noted
        // above still fits.
        engine::Task<MetaProfileSaveResult> send =
            MetaProfileHttpClient::SaveAsync(*self->_http, payload, {});
        const MetaProfileSaveResult result = co_await send;
        const std::string code = std::to_string(result.HttpCode);
        if (result.Status == EMetaProfileSaveStatus::Saved) {
          // The session may also change while the answer is under way; the marks and counts now
          // belong to the other account and stay untouched.
          if (SessionUuid() != uuid) {
            engine::Log::Warning(std::string(kTag) + "save.ok for previous session ignored.");
          } else {
            // The dirty mark goes only if no trigger came during the upload; otherwise the server
            // still lacks the newest change.
            self->_localState->MarkSaved(uuid, result.SavedAt, stamp, !self->_savePending);
            self->_localKeptUnpushed = false;
            // The server now holds what was sent, so later saves are measured against these
            // figures and not against those of the load.
            self->_serverModelsCount = localModels;
            self->_serverPlayTimeSeconds = localPlayTime;
            engine::Log::Info(std::string(kTag) + "save.ok savedAt=" + result.SavedAt.value_or(""));
          }
          break;
        }
        if (result.Status == EMetaProfileSaveStatus::Unauthorized) {
          engine::Log::Warning(
              SyncText("[{0}] save unauthorized code={1} — restoring session", result.HttpCode));
          engine::Task<bool> restore = TryRestoreSessionAsync(self, {});
          // A restored session is tried again without a delay, but it uses up an attempt, so
          // repeated 401 answers cannot loop for ever.
          if (co_await restore) {
            ++attempt;
            continue;
          }
          self->_analytics->SaveFailed(code, attempt);
          break;
        }
        // The server refused the content itself, and the same payload would meet the same answer,
        // so there is no retry.
        if (result.Status == EMetaProfileSaveStatus::Rejected) {
          self->_analytics->SaveFailed(code, attempt);
          engine::Log::Error(
              SyncText("[{0}] save rejected code={1} error={2}", result.HttpCode, result.Error.value_or("")));
          break;
        }
        engine::Log::Warning(SyncText("[{0}] save failed code={1} error={2} attempt={3}", result.HttpCode,
                                      result.Error.value_or(""), attempt));
        // Gives up without a further delay. If SaveAttempts were 3, attempts 0 and 1 would wait
        // and try again and attempt 2 would be reported.
        if (attempt == SaveAttempts - 1) {
          self->_analytics->SaveFailed(code, attempt);
          break;
        }
        const float delay =
            MetaProfileBackoff::GetDelaySeconds(attempt, SaveRetryBaseSeconds, SaveRetryMaxSeconds);
        co_await engine::Delay(Seconds(delay), engine::TimeKind::Realtime);
        ++attempt;
      }
    }
  } catch (const std::exception& failure) {
    engine::Log::Error(
        SyncText("[{0}] {1} failed: {2}", "SaveProfileAsync", engine::ExceptionFullText(failure)));
  }
  // Reached after an exception as well; a flag left up would turn later triggers into pending ones
  // that nothing picks up.
  self->_saveInFlight = false;
  // Picks up the changes that came during the upload, after the in-flight flag is down, through
  // the usual debounce and minimum interval.
  if (self->_savePending) {
    self->_savePending = false;
    self->ScheduleDebouncedSave();
  }
}
