/*
 * Turns the first loading steps and the player's first answers into analytics events, each under a
 * one-per-device or one-per-run rule. The loading half keeps its state in a shared Core, which is
 * also the key of its subscriptions, so a coroutine still waiting for the game can outlive the
 * controller. The answers half subscribes in Initialize() and removes the same handlers in
 * Dispose(). Both halves keep their once-per-device marks in the preferences and save them at
 * once, so a restart does not repeat what was marked.
 */
#include "board/analytics/StartupEventControllers.h"

#include <utility>
#include <vector>

#include "board/analytics/IGameSessionEvents.h"
#include "engine/Prefs.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "platform/AnalyticsParameters.h"
#include "platform/notifications/NotificationsManager.h"

// What the loading handlers share with the wait for the game, which may outlive the controller.
struct LoadingsAnalyticController::Core {
  // Resolved at each send rather than at construction; an event with no dispatcher behind it is
  // dropped.
  Dispatcher dispatcher;
  std::shared_ptr<IRemoteConfigs> remoteConfigs;
  engine::Ref<IGameSessionEvents> game;
  bool disposed = false;

  // The optional is tested, not the number: a time of 0 still goes out as "DownloadTime", while
  // std::nullopt sends the event without parameters.
  void Send(const char* eventName, std::optional<std::int32_t> downloadTime) {
    const std::shared_ptr<IAnalyticsEventDispatcher>& target = dispatcher.Value();
    if (!target) return;
    if (!downloadTime) {
      target->LogEvent(eventName);
      return;
    }
    AnalyticsParametersContainer parameters;
    parameters.AddCustomParameter("DownloadTime", *downloadTime);
    target->LogEvent(eventName, parameters.Parameters);
  }
  void RemoveFetchHandlers() {
    remoteConfigs->OnFetchStarted().UnsubscribeAll(this);
    remoteConfigs->OnFetchDone().UnsubscribeAll(this);
  }
  // Past the first open both fetch handlers go, so the end of this fetch is not heard either. On a
  // first open the start handler goes alone, leaving the other one to send the matching
  // "LoadConfig".
  void OnConfigLoadStarted() {
    if (!IsFirstOpen()) {
      RemoveFetchHandlers();
      return;
    }
    Send("StartLoadConfig", std::nullopt);
    remoteConfigs->OnFetchStarted().UnsubscribeAll(this);
  }
  // The unnamed flag is ignored: the time is reported whatever the flag says.
  void OnConfigLoadCompleted(bool, std::int32_t downloadTimeMs) {
    if (IsFirstOpen()) Send("LoadConfig", downloadTimeMs);
    RemoveFetchHandlers();
  }
  void OnBakedFallbackUsed() {
    remoteConfigs->OnBakedFallbackUsed().UnsubscribeAll(this);
    Send("LoadConfigBakedFallback", std::nullopt);
  }
  void OnBundleLoadCompleted(std::int32_t downloadTimeMs) {
    if (IsFirstOpen()) {
      Send("LoadBundle", downloadTimeMs);
      // Written here and not after the configuration events: a run that quits before its content
      // has loaded leaves the key at 0, and the next run sends its configuration events again.
      // From here on IsFirstOpen() is false in this run too, so a fetch that ends later sends no
      // "LoadConfig".
      engine::Prefs::SetInt(FirstOpenSentKey, 1);
      engine::Prefs::Save();
    }
    if (game) game->InitialBundlesLoadedEvent().UnsubscribeAll(this);
  }
  void Subscribe(IGameSessionEvents& found) {
    // Kept so that the handler and Dispose() can unsubscribe from the very object that was
    // subscribed to.
    game = engine::Ref<IGameSessionEvents>(&found);
    found.InitialBundlesLoadedEvent().Subscribe(this, &Core::OnBundleLoadCompleted);
  }
};

namespace {

IGameSessionEvents* FindGameOfLoadings() { return engine::Object::FindObjectOfType<IGameSessionEvents>(true); }

// Waits, once a frame, for the game object, then hears its initial content load.
engine::Task<> WaitAndSubscribeToBundles(std::shared_ptr<LoadingsAnalyticController::Core> core);

}  // namespace

LoadingsAnalyticController::LoadingsAnalyticController(Dispatcher dispatcher,
                                                       std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _core(std::make_shared<Core>()) {
  _core->dispatcher = std::move(dispatcher);
  _core->remoteConfigs = std::move(remoteConfigs);
  // Handlers are bound to the Core, not to the controller, so Dispose() must remove them before
  // the last owner of the Core lets go.
  Core* core = _core.get();
  if (core->remoteConfigs) {
    core->remoteConfigs->OnFetchStarted().Subscribe(core, &Core::OnConfigLoadStarted);
    core->remoteConfigs->OnFetchDone().Subscribe(core, &Core::OnConfigLoadCompleted);
    core->remoteConfigs->OnBakedFallbackUsed().Subscribe(core, &Core::OnBakedFallbackUsed);
  }
  if (IGameSessionEvents* game = FindGameOfLoadings())
    core->Subscribe(*game);
  else
    WaitAndSubscribeToBundles(_core).Forget();
}

LoadingsAnalyticController::~LoadingsAnalyticController() { Dispose(); }

bool LoadingsAnalyticController::IsFirstOpen() { return engine::Prefs::GetInt(FirstOpenSentKey, 0) == 0; }

// The flag is set first because it also ends the wait for the game: its condition turns true and
// the coroutine returns without subscribing. The destructor calls this again, and the early return
// makes the second call do nothing.
void LoadingsAnalyticController::Dispose() {
  if (_core->disposed) return;
  _core->disposed = true;
  if (_core->remoteConfigs) {
    _core->RemoveFetchHandlers();
    _core->remoteConfigs->OnBakedFallbackUsed().UnsubscribeAll(_core.get());
  }
  if (_core->game) _core->game->InitialBundlesLoadedEvent().UnsubscribeAll(_core.get());
  _core->game = {};
}

namespace {

// The pointer is taken by value, so the coroutine's frame keeps the Core alive after the
// controller is destroyed.
engine::Task<> WaitAndSubscribeToBundles(std::shared_ptr<LoadingsAnalyticController::Core> core) {
  engine::Wait found = engine::WaitUntil([core] { return core->disposed || FindGameOfLoadings() != nullptr; });
  co_await found;
  // The wait ends for either reason, so disposal is tested first; subscribing after Dispose()
  // would leave a handler that nothing removes.
  if (core->disposed) co_return;
  if (IGameSessionEvents* game = FindGameOfLoadings()) core->Subscribe(*game);
}

}  // namespace

GameStartAnalyticController::GameStartAnalyticController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                         std::shared_ptr<IIdfaResponseProvider> idfaResponseProvider,
                                                         std::shared_ptr<ICharacterScreenController> characterScreen)
    : _dispatcher(std::move(dispatcher)),
      _idfaResponseProvider(std::move(idfaResponseProvider)),
      _characterScreen(std::move(characterScreen)) {}

GameStartAnalyticController::~GameStartAnalyticController() { Dispose(); }

// Runs once until Dispose() clears the flag. The identifier provider, the notifications manager
// and the character screen may each be absent, and then their event is not sent; the dispatcher is
// required.
void GameStartAnalyticController::Initialize() {
  if (_initialized) return;
  _initialized = true;
  _idfaResponseSent = engine::Prefs::GetInt(IdfaResponseSentKey, 0) == 1;
  if (_idfaResponseProvider) {
    // Subscribed before the current status is read, so an answer given in between is not missed.
    _idfaToken = _idfaResponseProvider->SubscribeIdfaResponse([this](const std::string& status) { OnIdfaResponse(status); });
    const std::optional<std::string> current = _idfaResponseProvider->GetCurrentStatusOrNull();
    // An empty status counts as no answer yet and leaves the handler in place.
    if (current && !current->empty()) {
      TryLogIdfaResponse(*current);
      RemoveIdfaHandler();
    }
  }
  if (NotificationsManager::Inst) {
    // Held by reference so that Dispose() unsubscribes from this same manager.
    _notifications = NotificationsManager::Inst;
    _notifications->OnNotificationPermissionChanged.Subscribe(this, &GameStartAnalyticController::OnNotificationResponse);
  }
  if (_characterScreen)
    _characterScreen->CharacterSelected().Subscribe(this, &GameStartAnalyticController::OnCharacterSelected);
}

void GameStartAnalyticController::Dispose() {
  RemoveIdfaHandler();
  if (_notifications) _notifications->OnNotificationPermissionChanged.UnsubscribeAll(this);
  _notifications = {};
  if (_initialized && _characterScreen) _characterScreen->CharacterSelected().UnsubscribeAll(this);
  _initialized = false;
}

// Resetting the token makes repeated calls harmless: the handler, Initialize() and Dispose() can
// each come here.
void GameStartAnalyticController::RemoveIdfaHandler() {
  if (_idfaToken && _idfaResponseProvider) _idfaResponseProvider->UnsubscribeIdfaResponse(*_idfaToken);
  _idfaToken.reset();
}

void GameStartAnalyticController::OnIdfaResponse(const std::string& status) {
  RemoveIdfaHandler();
  TryLogIdfaResponse(status);
}

void GameStartAnalyticController::TryLogIdfaResponse(const std::string& status) {
  if (_idfaResponseSent) return;
  // Marked before sending, so a second answer in this run stops at the check above and one in a
  // later run at the saved preference.
  _idfaResponseSent = true;
  engine::Prefs::SetInt(IdfaResponseSentKey, 1);
  engine::Prefs::Save();
  SendWithStatus("IDFAResponse", "Status", status);
}

void GameStartAnalyticController::OnNotificationResponse(ENotificationPermissionState state) {
  // Every state other than Authorized is reported as "denied".
  SendWithStatus("NotificationResponce", "Status",
                 state == ENotificationPermissionState::Authorized ? "authorized" : "denied");
}

void GameStartAnalyticController::OnCharacterSelected(const std::string& name) {
  SendWithStatus("CharacterSelect", "SelectedCharacter", name);
}

void GameStartAnalyticController::SendWithStatus(const char* eventName, const char* key, const std::string& value) {
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter(key, value);
  _dispatcher->LogEvent(eventName, parameters.Parameters);
}
