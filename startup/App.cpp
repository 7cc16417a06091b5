/*
 * Carries the game's root component from creation to shutdown: it keeps one live instance, relays
 * engine callbacks as events and opens the start sequence. Install stores the services, Awake
 * settles which instance lives, and Start runs FirstFrameAsync once. That coroutine either blocks
 * the game on a corrupt save, or subscribes to later corruption, starts CDN route resolving and
 * launches the background refetch of configs. Both corruption paths end in
 * BlockStartupOnCorruptSaveAsync, which quits a headless run and holds a windowed one at a popup.
 */
#include "startup/App.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "board/Game.h"
#include "config/IRemoteConfigs.h"
#include "config/RemoteConfigsProvider.h"
#include "config/RemoteConfigsSettings.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "core/ClipboardUtils.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"
#include "goals/EventTriggersController.h"
#include "platform/signin/AccountIdProvider.h"
#include "playerdata/ISaveCorruptionReport.h"
#include "startup/foundation/IPlatformController.h"
#include "startup/foundation/StartupProcesses.h"
#include "startup/foundation/StartupWatchdog.h"
#include "startup/EarlyDebugConsoleActivator.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/StartupBlackBox.h"
#include "ui/IModalPopupController.h"

// Named rather than anonymous: coroutine frames of this file hold its types.
namespace app_detail {

// Tests may stand in for the game root's readiness.
std::function<bool()>& GameIsReadyProbe() {
  // Built on the first call, so setting a probe does not depend on the order of static
  // initialisation; it starts empty, which GameIsReady reads as no probe.
  static std::function<bool()> probe;
  return probe;
}

bool GameIsReady() {
  const auto& probe = GameIsReadyProbe();
  return probe ? probe() : Game::GameIsReady();
}

struct CorruptSaveTexts {
  const char* message;
  // Said instead of the message when every file that blocks the start was written by a newer game.
  const char* newerGameMessage;
  // Used when AccountId::IsDeviceFallback is set; yourIdLabel serves the other case.
  const char* deviceIdLabel;
  const char* yourIdLabel;
  const char* copyHint;
};

// Values match the fields by position and all fields share one type, so swapped texts still
// compile; keep both tables in the struct's order.
constexpr CorruptSaveTexts kEnglish{
    "Your save data is corrupted, and the game can't continue without risking your progress. Please contact "
    "support.",
    "Your save was made by a newer version of the game, and this version can't read it. It is kept as it is: "
    "please update the game to continue.",
    "Device ID", "Your ID", "tap to copy"};
constexpr CorruptSaveTexts kRussian{
    "Сохранение повреждено, и игра не может продолжиться без риска потерять прогресс. Пожалуйста, обратитесь "
    "в "
    "поддержку.",
    "Сохранение сделано более новой версией игры, и эта версия не может его прочитать. Оно сохранено как есть: "
    "пожалуйста, обновите игру, чтобы продолжить.",
    "ID устройства", "Ваш ID", "нажмите, чтобы скопировать"};

// The handler owns its copy of the id, so a later tap does not depend on the caller's string.
// Links with another id do nothing.
std::function<void(const std::string&)> CopyIdOnLinkTap(std::string fullId) {
  return [fullId = std::move(fullId)](const std::string& linkId) {
    if (linkId == App::CopyAccountIdLinkId) ClipboardUtils::Copy(fullId);
  };
}

}  // namespace app_detail

using namespace app_detail;

// An empty function brings back the check on Game. The probe is shared by the whole process and
// stays until replaced.
void App::Testing::SetGameIsReady(std::function<bool()> probe) {
  GameIsReadyProbe() = std::move(probe);
}

engine::Template App::MakeTemplate() {
  return engine::Template(TemplateName, [](engine::GameObject& root) {
    auto& app = root.AddComponent<App>();
    app.gameConfig = GameConfigSO::Load();
    // The console's object stays off unless the configuration enables the console; its activator wakes with
    // the app and also sets the diagnostic logging and the tap tracer.
    auto& console = engine::GameObject::Create("DebugConsole", &root.transform());
    console.SetActive(false);
    app.debugConsole = &console;
    auto& activator = engine::GameObject::Create(EarlyDebugConsoleActivator::ObjectName, &root.transform())
                          .AddComponent<EarlyDebugConsoleActivator>();
    activator.config = app.gameConfig;
    activator.console = &console;
    // Taps reach the UI of every scene through the one event system on the app's object, which lives
    // for the whole run.
    root.AddComponent<engine::ui::EventSystem>();
  });
}

// Covers an object that dies without OnDestroy; if OnDestroy ran first, the comparison fails and
// nothing happens. A destroyed duplicate leaves the live instance in place.
App::~App() {
  if (_instance == this) _instance = nullptr;
}

// Every service is tested for null before use, except remoteConfigsSettings, which is handed on to
// the fetch as it is.
void App::Install(std::shared_ptr<IEventTriggersController> eventTriggersController,
                  engine::di::Optional<IStartupWatchdog> startupWatchdog,
                  std::shared_ptr<ICdnRouteResolver> cdnRouteResolver,
                  engine::di::Optional<IPlatformController> platformController,
                  std::shared_ptr<ISaveCorruptionReport> saveCorruptionReport,
                  std::shared_ptr<IAccountIdProvider> accountIdProvider,
                  std::shared_ptr<IModalPopupController> modalPopupController,
                  std::shared_ptr<StartupProcesses> startupProcesses,
                  engine::di::Optional<RemoteConfigsSettings> remoteConfigsSettings) {
  _eventTriggersController = std::move(eventTriggersController);
  _startupWatchdog = std::move(startupWatchdog);
  _cdnRouteResolver = std::move(cdnRouteResolver);
  _platformController = std::move(platformController);
  _saveCorruptionReport = std::move(saveCorruptionReport);
  _accountIdProvider = std::move(accountIdProvider);
  _modalPopupController = std::move(modalPopupController);
  _startupProcesses = std::move(startupProcesses);
  _remoteConfigsSettings = std::move(remoteConfigsSettings);
  // Published last, so a listener that calls back into the app finds all the services stored.
  if (_eventTriggersController) _eventTriggersController->PublishTrigger(ETriggerType::GameEnter);
}

void App::Awake() {
  // A second App removes its own object and returns before it touches the shared pointer or the
  // text styles.
  if (_instance != nullptr && _instance != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  _instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
  if (debugConsole && gameConfig) debugConsole->SetActive(gameConfig->ConsoleEnabled);
  // The named text styles (icons inside texts) before any screen sets a text.
  engine::ui::TextStyleSheet::LoadFile(engine::Sprites::ContentRoot() + "/text_styles.json");
}

// The instance check keeps out a duplicate whose destruction is still pending, and the flag keeps
// a repeated call from running the start sequence twice.
void App::Start() {
  if (_instance != this || _firstFrameStarted) return;
  _firstFrameStarted = true;
  FirstFrameAsync().Forget();
}

// This and the next callbacks up to OnApplicationQuit only raise the matching IAppLifecycleEvents
// event, so classes that are not components can follow frames, pause, focus and exit.
void App::Update() {
  _tickEvent.Raise();
}
void App::LateUpdate() {
  _lateTickEvent.Raise();
}
void App::FixedUpdate() {
  _fixedTickEvent.Raise();
}
void App::OnApplicationPause(bool paused) {
  _appPauseEvent.Raise(paused);
}
void App::OnApplicationFocus(bool focused) {
  _appFocusEvent.Raise(focused);
}
void App::OnApplicationQuit() {
  _appExitEvent.Raise();
}

// The subscription holds a raw pointer to this object, so it must go before the object does. A
// token of 0 means that none was made.
void App::OnDestroy() {
  if (_saveCorruptionReport && _corruptionSubscription != 0)
    _saveCorruptionReport->OnCorruptionRegistered().Unsubscribe(_corruptionSubscription);
  _corruptionSubscription = 0;
  if (_instance == this) _instance = nullptr;
}

// Corruption found before this point is handled by the direct call; the subscription comes after
// that check and catches what is registered later, so one corruption does not open two blocks.
engine::Task<> App::FirstFrameAsync() {
  StartupBlackBox::Record("app_start");
  if (_platformController) _platformController->OpenBlackBoxValveEarly();
  if (_saveCorruptionReport && _saveCorruptionReport->HasCorruption()) {
    co_await BlockStartupOnCorruptSaveAsync();
    co_return;
  }
  if (_saveCorruptionReport)
    _corruptionSubscription =
        _saveCorruptionReport->OnCorruptionRegistered().Subscribe(this, &App::OnRuntimeCorruptionRegistered);
  // Not awaited: the configs process is launched without waiting for a route.
  if (_cdnRouteResolver) _cdnRouteResolver->ResolveAsync().Forget();
  LaunchFreshConfigsProcess();
}

void App::LaunchFreshConfigsProcess() {
  // A run without a source of configs (none configured, or offline) does not refetch until one is reachable.
  auto process = StartupProcess<bool>::Launch(
      "fresh_configs", [this] { return FreshConfigsAttemptAsync(); }, {},
      engine::TimeSpan::FromTicks(2 * engine::TicksPerMinute), [] { return GameIsReady(); },
      [] {
        // Without a provider the answer is true, so the attempt goes ahead and fails inside
        // FetchConfigsAsync.
        const RemoteConfigsProvider* remoteConfigs = RemoteConfigsProvider::Current();
        return !remoteConfigs || remoteConfigs->CanReachSource();
      });
  if (_startupProcesses) _startupProcesses->FreshConfigs = std::move(process);
}

// The result is true or an exception, never false: a failed fetch throws through the co_await.
engine::Task<bool> App::FreshConfigsAttemptAsync() {
  co_await FetchConfigsAsync();
  co_return true;
}

// Turns the provider's fetch event into something to await: the handler completes the task on
// success and stores an exception on failure, which the last line rethrows.
engine::Task<> App::FetchConfigsAsync() {
  // The facade logs its own error when no provider exists; the attempt then fails and is retried.
  IRemoteConfigs* remoteConfigs = RemoteConfigsProvider::Instance();
  if (!remoteConfigs) throw engine::InvalidOperation("RemoteConfigsProvider instance is not created.");
  engine::TaskCompletionSource<> done;
  // Shared because the handler is built before Subscribe returns its token; a token captured by
  // value would stay 0.
  auto token = std::make_shared<engine::SubscriptionToken>(0);
  engine::Event<bool, std::int32_t>* fetchDone = &remoteConfigs->OnFetchDone();
  *token = fetchDone->Subscribe([done, token, fetchDone, remoteConfigs](bool success, std::int32_t) {
    // Unsubscribes first, so the handler takes one answer and a later fetch does not reach this
    // finished attempt.
    fetchDone->Unsubscribe(*token);
    if (success) {
      done.TrySetResult();
      return;
    }
    const std::string failure = remoteConfigs->LastFetchFailure();
    done.TrySetException(
        engine::InvalidOperation("RemoteConfigs fetch failed (" +
                                 (failure.empty() ? "no network, no cached configs" : failure) + ")"));
  });
  // Called after subscribing, so a fetch that ends within this very call is still heard.
  remoteConfigs->FetchRemoteConfigs(_remoteConfigsSettings,
                                    gameConfig ? gameConfig->ConfigsBadge : std::string());
  co_await done.Task();
}

// Several files may be registered as corrupt; the flag, set before the block starts, lets only the
// first open a popup.
void App::OnRuntimeCorruptionRegistered() {
  if (_corruptSaveBlockShown) return;
  _corruptSaveBlockShown = true;
  BlockStartupOnCorruptSaveAsync().Forget();
}

engine::Task<> App::BlockStartupOnCorruptSaveAsync() {
  std::string models;
  bool allWrittenByNewerGame = false;
  if (_saveCorruptionReport) {
    // Starts true only with at least one entry, and one entry not written by a newer game turns it
    // false. With two entries, one newer and one damaged, the player gets the general message;
    // with no entries as well.
    allWrittenByNewerGame = !_saveCorruptionReport->Entries().empty();
    for (const auto& entry : _saveCorruptionReport->Entries()) {
      if (!models.empty()) models += ",";
      models += entry.ModelType;
      allWrittenByNewerGame = allWrittenByNewerGame && entry.WrittenByNewerGame;
    }
  }
  const AccountId id = _accountIdProvider ? _accountIdProvider->Current() : AccountId{};
  StartupBlackBox::Record("save_corrupt_blocked", models + " id=" + id.Full);
  engine::Log::Error(
      fmt::format("[App] Сейв повреждён ({}) у {} — вход в игру заблокирован", models, id.Full));
  // Stopped before the popup, because the wait for the player has no time limit.
  if (_startupWatchdog) _startupWatchdog->Stop();

  const CorruptSaveTexts& texts =
      engine::Application::SystemLanguage() == engine::SystemLanguage::Russian ? kRussian : kEnglish;
  // A newer game's file is whole and kept: the player is told to update rather than to seek support.
  const char* message = allWrittenByNewerGame ? texts.newerGameMessage : texts.message;
  if (_headless) {
    engine::Log::Error(fmt::format("[App] {} {}: {}", message,
                                   id.IsDeviceFallback ? texts.deviceIdLabel : texts.yourIdLabel, id.Full));
    // Quit can return to its caller, so the co_return is what keeps a headless run out of the
    // popup loop.
    engine::Application::Quit(CorruptSaveExitCode);
    co_return;
  }
  ModalPopupParams params;
  // The link carries CopyAccountIdLinkId, the id that CopyIdOnLinkTap compares with. The text
  // shows the short id, while a tap copies the full one.
  params.DescriptionText = fmt::format("{}\n{}: <u><link=\"{}\">{}</link></u> \u2014 {}.", message,
                                       id.IsDeviceFallback ? texts.deviceIdLabel : texts.yourIdLabel,
                                       CopyAccountIdLinkId, id.Short, texts.copyHint);
  params.linkAction = CopyIdOnLinkTap(id.Full);

  // Never returns, so nothing after a windowed block runs. If the game is still alive a frame
  // after Quit, the popup is shown again; the frame wait also keeps the loop from spinning when
  // there is no popup controller.
  for (;;) {
    if (_modalPopupController) {
      co_await _modalPopupController->ShowModal(params, EModalViewMode::OnlyConfirmMode,
                                                EModalPopupSize::OnlyDescription);
    }
    engine::Application::Quit();
    co_await engine::NextFrame();
  }
}
