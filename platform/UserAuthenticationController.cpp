/*
 * Runs the account steps of the start as coroutines, with flags that keep finished steps from
 * running twice. Initialization signs in, lets CloudSaveSync find out whether the cloud question
 * is settled, and then marks the user data ready whichever answer came back.
 * EnsureConsentAndInitializeAnalytics is a separate chain: consent first, then analytics, user
 * details, the ad network and Facebook. Both chains use the sign-in state held by the store
 * authentication controller.
 */
#include "platform/UserAuthenticationController.h"

#include <exception>

#include "backend/IMetaProfileSyncController.h"
#include "engine/Application.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "platform/AnalyticsStart.h"
#include "platform/IAnalyticsSDKStateController.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/IShowConsentController.h"
#include "platform/IUserSettingsStorage.h"
#include "platform/notifications/Notifications_Android.h"
#include "platform/signin/AccountIdProvider.h"
#include "platform/signin/IStoreAuthenticationController.h"
#include "playerdata/ICloudSaveController.h"
#include "playerdata/ICloudSavePopupController.h"
#include "sdk/ads/ThirdAdNetwork.h"
#include "sdk/notifications/LocalNotifications.h"
#include "startup/foundation/GameConfigSO.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// The Lazy dependencies are only stored here; Value() fetches them in the step that needs them.
// Game config, local notifications and the audience network may be null, and each is tested before
// use.
UserAuthenticationController::UserAuthenticationController(
    std::shared_ptr<IStoreAuthenticationController> authController,
    engine::di::Lazy<ICloudSaveController> cloudSaveController,
    engine::di::Lazy<ICloudSavePopupController> cloudSavePopupController,
    engine::di::Lazy<engine::di::Optional<IMetaProfileSyncController>> metaProfileSync,
    engine::di::Lazy<IAnalyticsSDKStateController> analyticsSdkState, std::shared_ptr<IUserSettingsStorage> userSettings,
    std::shared_ptr<IGeneralFlagsStorage> generalFlags, std::shared_ptr<IShowConsentController> showConsent,
    std::shared_ptr<IFacebookService> facebook, std::shared_ptr<IAnalyticsEventDispatcher> analyticsDispatcher,
    std::shared_ptr<GameConfigSO> gameConfig, std::shared_ptr<sdk::notifications::ILocalNotifications> localNotifications,
    std::shared_ptr<sdk::ads::IThirdAdNetwork> audienceNetwork)
    : _authController(std::move(authController)),
      _cloudSaveController(std::move(cloudSaveController)),
      _cloudSavePopupController(std::move(cloudSavePopupController)),
      _metaProfileSync(std::move(metaProfileSync)),
      _analyticsSdkState(std::move(analyticsSdkState)),
      _userSettings(std::move(userSettings)),
      _generalFlags(std::move(generalFlags)),
      _showConsent(std::move(showConsent)),
      _facebook(std::move(facebook)),
      _analyticsDispatcher(std::move(analyticsDispatcher)),
      _gameConfig(std::move(gameConfig)),
      _localNotifications(std::move(localNotifications)),
      _audienceNetwork(std::move(audienceNetwork)) {}

bool UserAuthenticationController::IsSignedIn() const { return _authController->IsSignedIn(); }
std::string UserAuthenticationController::UserID() const { return _authController->UserID(); }
std::string UserAuthenticationController::StoreUserID() const { return _authController->StoreUserID(); }

engine::Task<> UserAuthenticationController::InitializePlatformServices() {
  if (!_platformServicesInitialized) {
    engine::Log::Info("[UserAuthenticationController] SetupPlatformServices");
    if (_localNotifications) _notifications = std::make_shared<Notifications_Android>(_localNotifications);
    // Set even without local notifications, in which case Notifications() keeps returning null. A
    // repeated call leaves an existing notifications object in place.
    _platformServicesInitialized = true;
  }
  return engine::CompletedTask();
}

// After this, Initialization returns at once, with neither a sign-in nor a cloud check.
void UserAuthenticationController::MarkFirstLaunchDataReady() { _userDataIsReady = true; }

engine::Task<> UserAuthenticationController::Initialization() {
  if (_userDataIsReady) co_return;
  // This comes before the sign-in and the cloud check, so the profile sync gets the answered flag
  // as earlier runs left it, before this run can set it.
  if (_gameConfig && _gameConfig->CloudSavePopupEnabled) {
    if (std::shared_ptr<IMetaProfileSyncController> sync = _metaProfileSync.Value())
      sync->ConfigureFirstLoadAsk(!_generalFlags->AnsweredCloudSaveDialog());
  }
  engine::Log::Info("[UserAuthenticationController] await _authController.SignIn()");
  engine::Task<> signingIn = _authController->SignIn();
  co_await signingIn;
  engine::Task<bool> syncing = CloudSaveSync();
  const bool settled = co_await syncing;
  // Readiness does not depend on the cloud result. Only a true result is stored as answered; after
  // false the flag keeps its value, and the question can come up again at the next start.
  _userDataIsReady = true;
  if (settled) _generalFlags->SetAnsweredCloudSaveDialog(true);
}

engine::Task<bool> UserAuthenticationController::CloudSaveSync() {
  std::shared_ptr<ICloudSaveController> cloudSave = _cloudSaveController.Value();
  // Being signed out matters only to a cloud that requires a sign-in; any other goes on to the
  // availability test.
  if (cloudSave->RequiresSignIn() && !_authController->IsSignedIn()) {
    engine::Log::Info("[UserAuthenticationController]: User not signed in, skipping cloud save operations");
    co_return false;
  }
  if (!cloudSave->IsCloudAvailable()) co_return false;
  engine::Log::Info("[UserAuthenticationController] CloudSaveSync");
  // The save id is set before the answered test below, so the cloud save controller gets it even
  // when the question was settled long ago and no load follows.
  cloudSave->SetupSaveId(_authController->UserID());
  engine::Log::Info("[UserAuthenticationController] CloudSaveSync: save id set");
  if (_generalFlags->AnsweredCloudSaveDialog()) co_return true;

  // The load is not cancelled at the limit: it runs on and its late result is dropped.
  engine::Task<CloudLoadResult> loading = LoadWithRetriesAsync(cloudSave);
  // The limit runs on real time: a load begun at second 12 is given up at second 42, however game
  // time is scaled.
  const double deadline = engine::Time::realtimeSinceStartupAsDouble() + CloudLoadTimeLimit;
  // The condition refers to the local task, which is valid because this coroutine stays suspended,
  // with its locals alive, until the wait ends.
  engine::Wait settling = engine::WaitUntil(
      [&loading, deadline] { return loading.IsCompleted() || engine::Time::realtimeSinceStartupAsDouble() >= deadline; });
  co_await settling;
  if (!loading.IsCompleted()) {
    loading.Forget();
    engine::Log::Error("[UserAuthenticationController] cloud load timed out — продолжаем без облачного вопроса");
    co_return false;
  }
  const CloudLoadResult result = co_await loading;
  // A missing buffer counts as zero bytes, so null and empty data are treated alike below.
  const std::size_t byteCount = result.Bytes ? result.Bytes->size() : 0;
  engine::Log::Info("[UserAuthenticationController] cloud load done, status=" + engine::Enum::ToString(result.Status) +
                    ", bytes=" + std::to_string(byteCount));
  // Tested before the check for an empty result, because an unverified load must not settle the
  // question: "nothing found" counts only when the load was verified.
  if (!cloudSave->IsCloudLoadVerified()) co_return false;
  // Nothing to offer: the question counts as settled.
  if (result.Status != CloudLoadStatus::Loaded || byteCount == 0) co_return true;
  engine::Log::Info("[UserAuthenticationController] awaiting cloud-save popup...");
  std::shared_ptr<ICloudSavePopupController> popup = _cloudSavePopupController.Value();
  // The time limit covered the load alone; the player may take as long as needed over the popup.
  engine::Task<> asking = popup->ShowPopupAndSyncSave(result.Bytes);
  co_await asking;
  engine::Log::Info("[UserAuthenticationController] cloud-save popup resolved");
  co_return true;
}

engine::Task<CloudLoadResult> UserAuthenticationController::LoadWithRetriesAsync(
    std::shared_ptr<ICloudSaveController> cloudSave) {
  engine::Task<CloudLoadResult> first = cloudSave->LoadFromCloudWithStatusAsync();
  CloudLoadResult result = co_await first;
  // The first load counts as attempt 1, so a limit of 3 allows two repeats, with 4 seconds of
  // pauses in all. Only a Failed status is retried; any other ends the loop at once. If the last
  // attempt fails too, its result is returned as it is.
  for (int attempts = 1; attempts < CloudLoadAttempts && result.Status == CloudLoadStatus::Failed; ++attempts) {
    engine::Wait waiting = engine::Delay(CloudLoadRetryDelay, engine::TimeKind::Realtime);
    co_await waiting;
    engine::Task<CloudLoadResult> again = cloudSave->LoadFromCloudWithStatusAsync();
    result = co_await again;
  }
  co_return result;
}

engine::Task<> UserAuthenticationController::EnsureConsentAsync() {
  engine::Log::Info("[UserAuthenticationController] EnsureConsentAsync");
  engine::Log::Info("[UserAuthenticationController] EnsureConsentAsync - IsConsentGiven");
  if (_userSettings->IsConsentGiven()) co_return;
  engine::Task<> showing = _showConsent->ShowConsentMessage();
  co_await showing;
  // The message's task carries no value, so its normal end is what records the consent. If it
  // throws, nothing is stored and the message is shown again on the next call.
  _userSettings->SetConsentGiven(true);
}

engine::Task<> UserAuthenticationController::EnsureConsentAndInitializeAnalytics() {
  // The flag is set at the very end, so a call that broke off midway is repeated in full, except
  // that stored consent is not asked for again.
  if (_consentAndAnalyticsInitialized) co_return;
  engine::Task<> consenting = EnsureConsentAsync();
  co_await consenting;
  std::shared_ptr<IAnalyticsSDKStateController> analytics = _analyticsSdkState.Value();
  // Without a game config the tester argument is false.
  engine::Task<> starting = analytics->InitializeAll(_gameConfig && _gameConfig->IAmTester);
  co_await starting;
  engine::Log::Info("[UserAuthenticationController] SetupUserDetails after consent");
  // Signed out, analytics take this install's random id, never a hardware id.
  const std::string userId = _authController->IsSignedIn()
                                 ? _authController->UserID()
                                 : AccountIdProvider::DeviceIdPrefix + engine::Application::DeviceUniqueId();
  engine::Task<> detailing = analytics->SetupUserDetails(userId);
  co_await detailing;
  engine::Log::Info("[UserAuthenticationController] TryInitAudienceNetwork");
  if (_audienceNetwork) _audienceNetwork->Initialize();
  _facebook->Init();
  // Sent after analytics, user details, the ad network and Facebook have had their turn, so
  // listeners are not told of the consent before those calls were made.
  _analyticsDispatcher->NotifyConsentsApplied();
  _consentAndAnalyticsInitialized = true;
}
