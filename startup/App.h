#pragma once

// `App` lives for the whole run: a component on the scene object made from `App::MakeTemplate()`, created
// by the bootstrap scene's installer through the container, once and at once, and bound through its
// interfaces:
//
//   container.Bind<App,
//   IAppLifecycleEvents>().FromNewTemplate<App>(App::MakeTemplate()).AsSingle().NonLazy();
//
// The container runs `Install(...)` as its inject method; the object then moves to the persistent scene so
// later scene loads and unloads keep it. It needs bound: IEventTriggersController, ICdnRouteResolver,
// ISaveCorruptionReport, IAccountIdProvider, IModalPopupController, StartupProcesses; optionally
// IStartupWatchdog, IPlatformController and RemoteConfigsSettings.

#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

#include "config/RemoteConfigsSettings.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "goals/EventTriggersController.h"
#include "platform/signin/AccountIdProvider.h"
#include "playerdata/ISaveCorruptionReport.h"
#include "startup/foundation/IAppLifecycleEvents.h"
#include "startup/foundation/IPlatformController.h"
#include "startup/foundation/StartupProcesses.h"
#include "startup/foundation/StartupWatchdog.h"
#include "ui/IModalPopupController.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

class GameConfigSO;

class App : public engine::Component, public IAppLifecycleEvents {
 public:
  static constexpr const char* CopyAccountIdLinkId = "copy_account_id";
  static constexpr const char* TemplateName = "App";

  // The live instance; null until the first App is created (and again once it is destroyed).
  static App* Instance() { return _instance; }

  // The app object's template: an object "App" carrying this component, with the build configuration
  // from the build settings and no debug console object.
  static engine::Template MakeTemplate();

  void Install(std::shared_ptr<IEventTriggersController> eventTriggersController,
               engine::di::Optional<IStartupWatchdog> startupWatchdog,
               std::shared_ptr<ICdnRouteResolver> cdnRouteResolver,
               engine::di::Optional<IPlatformController> platformController,
               std::shared_ptr<ISaveCorruptionReport> saveCorruptionReport,
               std::shared_ptr<IAccountIdProvider> accountIdProvider,
               std::shared_ptr<IModalPopupController> modalPopupController,
               std::shared_ptr<StartupProcesses> startupProcesses,
               engine::di::Optional<RemoteConfigsSettings> remoteConfigsSettings);
  using InjectMethod = engine::di::Method<&App::Install>;

  engine::Event<>& TickEvent() override { return _tickEvent; }
  engine::Event<>& LateTickEvent() override { return _lateTickEvent; }
  engine::Event<>& FixedTickEvent() override { return _fixedTickEvent; }
  engine::Event<>& AppExitEvent() override { return _appExitEvent; }
  engine::Event<bool>& AppPauseEvent() override { return _appPauseEvent; }
  engine::Event<bool>& AppFocusEvent() override { return _appFocusEvent; }

  // Set on the template.
  std::shared_ptr<GameConfigSO> gameConfig;
  engine::Ref<engine::GameObject> debugConsole;

  // Whether the corrupt-save block was started by a corruption registered after the first frame.
  bool CorruptSaveBlockShown() const { return _corruptSaveBlockShown; }

  // The exit status of a headless run that a corrupt save blocks.
  static constexpr int CorruptSaveExitCode = 1;
  // A run without a window has no one to answer the corrupt-save popup: once the start is blocked it logs
  // the support message and quits with CorruptSaveExitCode instead. Set by the executable.
  static void SetHeadless(bool headless) { _headless = headless; }

  struct Testing {
    // Stands in for the game root's readiness, which the fresh-configs process waits for.
    static void SetGameIsReady(std::function<bool()> probe);
  };

  App() = default;
  ~App() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  engine::Task<> FirstFrameAsync();
  void LaunchFreshConfigsProcess();
  engine::Task<bool> FreshConfigsAttemptAsync();
  engine::Task<> FetchConfigsAsync();
  void OnRuntimeCorruptionRegistered();
  engine::Task<> BlockStartupOnCorruptSaveAsync();

  static inline App* _instance = nullptr;
  static inline bool _headless = false;

  engine::Event<> _tickEvent;
  engine::Event<> _lateTickEvent;
  engine::Event<> _fixedTickEvent;
  engine::Event<> _appExitEvent;
  engine::Event<bool> _appPauseEvent;
  engine::Event<bool> _appFocusEvent;

  std::shared_ptr<IEventTriggersController> _eventTriggersController;
  std::shared_ptr<IStartupWatchdog> _startupWatchdog;
  std::shared_ptr<ICdnRouteResolver> _cdnRouteResolver;
  std::shared_ptr<IPlatformController> _platformController;
  std::shared_ptr<ISaveCorruptionReport> _saveCorruptionReport;
  std::shared_ptr<IAccountIdProvider> _accountIdProvider;
  std::shared_ptr<IModalPopupController> _modalPopupController;
  std::shared_ptr<StartupProcesses> _startupProcesses;
  std::shared_ptr<RemoteConfigsSettings> _remoteConfigsSettings;

  engine::SubscriptionToken _corruptionSubscription = 0;
  bool _corruptSaveBlockShown = false;
  bool _firstFrameStarted = false;
};
