#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/IRemoteConfigs.h"
#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "platform/IIdfaResponseProvider.h"
#include "platform/notifications/ENotificationPermissionState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "startup/foundation/Initializables.h"
#include "ui/ICharacterScreenController.h"

class IGameSessionEvents;
class NotificationsManager;

// The loading of the configuration and of the initial content on a device's first open: "StartLoadConfig",
// "LoadConfig" and "LoadBundle" with their times, until "LoadBundle" went out once on this device (the
// preference "LoadingsAnalytics_FirstOpenSent"); and "LoadConfigBakedFallback" on every run that falls back
// to the baked configuration. Made as soon as the container is built, it listens from its construction;
// each handler removes itself after its first call.
class LoadingsAnalyticController final : public engine::IDisposable {
 public:
  static constexpr const char* FirstOpenSentKey = "LoadingsAnalytics_FirstOpenSent";
  using Dispatcher = engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>>;
  using Inject = engine::di::Deps<Dispatcher, IRemoteConfigs>;
  using Interfaces = engine::di::Implements<engine::IDisposable>;

  LoadingsAnalyticController(Dispatcher dispatcher, std::shared_ptr<IRemoteConfigs> remoteConfigs);
  ~LoadingsAnalyticController() override;

  void Dispose() override;

  // The handlers' state, shared with the wait for the game object.
  struct Core;

 private:
  static bool IsFirstOpen();

  std::shared_ptr<Core> _core;
};

// The first answers of the player at the start: the advertising-identifier answer once per device ("IDFAResponse",
// kept in the preference "Analytics.IdfaResponseSent"), each notification permission answer
// ("NotificationResponce") and the starting character chosen ("CharacterSelect").
class GameStartAnalyticController final : public IInitializable, public engine::IDisposable {
 public:
  static constexpr const char* IdfaResponseSentKey = "Analytics.IdfaResponseSent";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IIdfaResponseProvider, ICharacterScreenController>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  GameStartAnalyticController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                              std::shared_ptr<IIdfaResponseProvider> idfaResponseProvider,
                              std::shared_ptr<ICharacterScreenController> characterScreen);
  ~GameStartAnalyticController() override;

  void Initialize() override;
  void Dispose() override;

 private:
  void OnIdfaResponse(const std::string& status);
  void TryLogIdfaResponse(const std::string& status);
  void OnNotificationResponse(ENotificationPermissionState state);
  void OnCharacterSelected(const std::string& name);
  void SendWithStatus(const char* eventName, const char* key, const std::string& value);
  void RemoveIdfaHandler();

  std::shared_ptr<IAnalyticsEventDispatcher> _dispatcher;
  std::shared_ptr<IIdfaResponseProvider> _idfaResponseProvider;
  std::shared_ptr<ICharacterScreenController> _characterScreen;
  std::optional<engine::SubscriptionToken> _idfaToken;
  engine::Ref<NotificationsManager> _notifications;
  bool _idfaResponseSent = false;
  bool _initialized = false;
};
