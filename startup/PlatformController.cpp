/*
 * Takes the player from sign-in to usable data: it signs in, starts the cloud check, asks the
 * backend for rewards and a pending save, sets the language and hands the user id to analytics.
 * The cloud check runs in the background, while the backend check and the analytics step are
 * awaited. Failures are logged and the flow still ends by marking the user data ready, which the
 * game's load waits for. The asynchronous steps are static coroutines holding a shared pointer to
 * the controller, so it outlives their waits. Separately, it decides whether the black box's trail
 * may be sent.
 */
#include "startup/PlatformController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "board/Game.h"
#include "engine/Application.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Task.h"
#include "engine/task/Timeout.h"
#include "engine/task/Waits.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "startup/foundation/StartupBlackBox.h"

namespace {

// Joined into format strings before they are formatted, so it must not contain braces.
constexpr const char* kPendingTag = "Backend - LoadAndApplyPendingSave: ";

// Keeps numbers in logs and records the same whatever the device's language.
const engine::CultureInfo& Invariant() {
  return engine::CultureInfo::Invariant();
}

}  // namespace

// The Lazy parameters are only stored here and resolved at their first Value() call, which lets
// the controller be built before those services exist.
PlatformController::PlatformController(
    std::shared_ptr<IStoreAuthenticationController> authController,
    engine::di::Lazy<ICloudSaveController> cloudSaveController,
    engine::di::Lazy<IAnalyticsSDKStateController> analyticsStateController,
    engine::di::Lazy<IAnalyticsEventDispatcher> analyticsEventDispatcher,
    std::shared_ptr<IGeneralFlagsStorage> generalFlagsStorage, engine::di::Lazy<IBackendController> backendController,
    std::shared_ptr<IRemoteRewardsController> remoteRewardsController, std::shared_ptr<IStartupStageGuard> stageGuard,
    std::shared_ptr<ICloudStateController> cloudStateController,
    engine::di::Lazy<ITutorialController> tutorialController, std::shared_ptr<GameConfigSO> gameConfig,
    std::shared_ptr<IStartupFlow> startupFlow,
    engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>> gameRefresh,
    engine::di::Lazy<IUserSettingsStorage> userSettings)
    : _authController(std::move(authController)),
      _cloudSaveController(std::move(cloudSaveController)),
      _analyticsStateController(std::move(analyticsStateController)),
      _analyticsEventDispatcher(std::move(analyticsEventDispatcher)),
      _generalFlagsStorage(std::move(generalFlagsStorage)),
      _backendController(std::move(backendController)),
      _remoteRewardsController(std::move(remoteRewardsController)),
      _stageGuard(std::move(stageGuard)),
      _cloudStateController(std::move(cloudStateController)),
      _tutorialController(std::move(tutorialController)),
      _gameConfig(std::move(gameConfig)),
      _startupFlow(std::move(startupFlow)),
      _gameRefresh(std::move(gameRefresh)),
      _userSettings(std::move(userSettings)) {
  Inst = this;
}

PlatformController::~PlatformController() {
  // Compared first, because a newer controller may have taken the place already; its pointer must
  // survive this one's end.
  if (Inst == this) Inst = nullptr;
}

std::string PlatformController::UserID() const {
  return _authController->UserID();
}

// shared_from_this requires that a shared pointer already owns the controller. The body gets its
// own reference, so the controller stays alive until the last step.
engine::Task<> PlatformController::Initialization() {
  return InitializationBody(shared_from_this());
}

engine::Task<> PlatformController::InitializationBody(std::shared_ptr<Self> self) {
  StartupBlackBox::Record("initialization_entry");
  // A call after the user data became ready does nothing, so sign-in and the checks are not
  // repeated.
  if (self->_userDataIsReady) {
    StartupBlackBox::Record("initialization_already_ready");
    co_return;
  }
  std::string fatal;
  try {
    engine::Log::Info("[PlatformController] await _authController.SignIn()");
    self->_stageGuard->MarkStage("auth_signin");
    engine::Task<> signIn = self->_authController->SignIn();
    co_await signIn;

    const bool signedIn = self->_authController->IsSignedIn();
    if (signedIn) {
      StartupBlackBox::Record("auth_signed_in");
      // Returns without waiting for the cloud: the record that follows means that the background
      // check was started or skipped, not that the cloud has answered.
      self->CloudSaveSync();
      StartupBlackBox::Record("cloud_save_sync_done");
      // The lambda only passes the shared pointer on. The coroutine keeps its own copy in its
      // frame, so the task does not depend on the lambda's lifetime.
      IStartupStageGuard::Factory check = [self] { return CheckBackendStatus(self); };
      engine::Task<bool> backend = self->_stageGuard->RunBestEffortAsync(std::move(check), "backend_check", {}, 3);
      // The result is not looked at, so a failed check does not stop the start. It is awaited so
      // that a pending save, where one is applied, is in place before the user data is marked
      // ready.
      co_await backend;
    } else if (self->_cloudSaveController.Value()->RequiresSignIn()) {
      // Neither the cloud nor the backend is asked in this case; language and analytics still
      // follow.
      StartupBlackBox::Record("auth_not_signed_in_skip_cloud");
      engine::Log::Info("[PlatformController]: User not signed in, skipping cloud save operations");
    } else {
      StartupBlackBox::Record("auth_not_signed_in_cloud_without_signin");
      // This cloud works without an account, so the sync goes ahead, but the backend check is left
      // to signed-in players.
      self->CloudSaveSync();
      StartupBlackBox::Record("cloud_save_sync_done");
    }

    self->ConfigureLanguage();

    engine::Log::Info("[PlatformController] await _analyticsStateController.Value.SetupUserDetails(UserID)");
    // Without an account the analytics id is the install's own random id, never a hardware identifier.
    std::string userId =
        signedIn ? self->UserID() : std::string(DeviceIdPrefix) + engine::Application::DeviceUniqueId();
    // The id is captured by value, and the coroutine takes it by value too, so it is still there
    // after the first wait.
    IStartupStageGuard::Factory details = [self, userId] { return SetupUserDetailsAsync(self, userId); };
    engine::Task<bool> userDetails =
        self->_stageGuard->RunBestEffortAsync(std::move(details), "analytics_user_details", {}, 3);
    co_await userDetails;

    // The last step, so whoever waits for the data sees the outcome of the awaited steps above.
    self->MarkUserDataReady("classic");
  } catch (const std::exception& error) {
    fatal = engine::ExceptionFullText(error);
  }
  if (fatal.empty()) co_return;
  StartupBlackBox::Record("initialization_fatal_error");
  engine::Log::Error(
      engine::text::Format(Invariant(), "[{0}] Initialization fatal error: {1}", ClassName, fatal));
  // The game's load waits for the player data; after a fatal error it goes on with the data as it is rather
  // than keep the load screen up for good.
  self->MarkUserDataReady("initialization_fatal_error");
}

// Has its own handler, so a language problem is logged and the analytics step still runs. With an
// active tutorial or no game nothing is configured, and the step is recorded as done all the same.
void PlatformController::ConfigureLanguage() {
  try {
    if (!_tutorialController.Value()->TutorialIsActive()) {
      if (Game* game = Game::inst.get()) {
        engine::Task<> language = game->ConfigureLanguage();
        // The task is started and left to itself; the start does not wait for the language to be
        // applied.
        language.Forget();
      }
    }
    StartupBlackBox::Record("configure_language_done");
  } catch (const std::exception& error) {
    StartupBlackBox::Record("configure_language_failed");
    engine::Log::Error(engine::text::Format(Invariant(), "[{0}] ConfigureLanguage failed: {1}", ClassName,
                                            engine::ExceptionFullText(error)));
  }
}

// Passes the id to analytics once consent is given and the cloud dependencies are there. Both
// early exits end normally, so the guard does not see them as failures.
engine::Task<> PlatformController::SetupUserDetailsAsync(std::shared_ptr<Self> self, std::string userId) {
  // Before the player agreed, the id waits for the consent step, which hands it over itself.
  if (!self->_userSettings.Value()->IsConsentGiven()) {
    StartupBlackBox::Record("analytics_user_details_await_consent");
    co_return;
  }
  // Must come before SetupUserDetails: without the dependencies the analytics controller is not
  // called at all.
  engine::Task<bool> dependencies = self->_cloudStateController->EnsureDependenciesAsync();
  if (!co_await dependencies) {
    StartupBlackBox::Record("analytics_user_details_cloud_unavailable");
    co_return;
  }
  engine::Task<> setup = self->_analyticsStateController.Value()->SetupUserDetails(userId);
  co_await setup;
}

// Goes one way and keeps the first reason: if "classic" was recorded, a later call with another
// reason changes and records nothing.
void PlatformController::MarkUserDataReady(std::string_view reason) {
  if (_userDataIsReady) return;
  _userDataIsReady = true;
  StartupBlackBox::Record("user_data_ready", reason);
}

// Starts the background check only if the cloud is available, the player has answered the
// cloud-save question and no load has been verified yet. Each refusal leaves its own record, which
// tells the cases apart in the trail.
void PlatformController::CloudSaveSync() {
  const std::shared_ptr<ICloudSaveController>& cloud = _cloudSaveController.Value();
  if (!cloud->IsCloudAvailable()) {
    StartupBlackBox::Record("cloud_sync_skip_unavailable");
    return;
  }
  if (!_generalFlagsStorage->AnsweredCloudSaveDialog()) {
    StartupBlackBox::Record("cloud_sync_skip_unresolved");
    return;
  }
  if (cloud->IsCloudLoadVerified()) {
    StartupBlackBox::Record("cloud_sync_skip_already_verified");
    return;
  }
  engine::Log::Info("[PlatformController] CloudSaveSync");
  // The save id has to be set before the first load, which the background task starts.
  cloud->SetupSaveId(UserID());
  engine::Task<> verify = VerifyCloudInBackgroundAsync(shared_from_this());
  verify.Forget();
}

// Repeats the load until the cloud gives a definite answer or is verified in another way. There is
// no limit on attempts; the pauses between them grow instead.
engine::Task<> PlatformController::VerifyCloudInBackgroundAsync(std::shared_ptr<Self> self) {
  StartupBlackBox::Record("cloud_verify_background_start");
  // A copy, not a reference, so the cloud controller stays alive during the waits.
  const std::shared_ptr<ICloudSaveController> cloud = self->_cloudSaveController.Value();
  for (std::int32_t attempt = 1;; ++attempt) {
    // Looked at before each attempt, since another load, such as that of a pending save, may have
    // verified the cloud during the pause.
    if (cloud->IsCloudLoadVerified()) co_return;
    // Fresh for each attempt. Empty means that no answer came, and an empty optional equals
    // neither status tested below.
    std::optional<CloudLoadStatus> status;
    bool timedOut = false;
    std::string failure;
    try {
      // Each attempt has its own time limit, in real time, so a load that hangs cannot hold the
      // loop.
      engine::Task<CloudLoadResult> load = engine::Timeout(cloud->LoadFromCloudWithStatusAsync(),
                                                           CloudVerifyAttemptTimeout, engine::TimeKind::Realtime);
      status = (co_await load).Status;
    } catch (const engine::TimeoutError&) {
      timedOut = true;
    } catch (const std::exception& error) {
      failure = engine::ExceptionFullText(error);
    }
    // NotFound is an answer as well: the cloud was reached and holds no save, so there is nothing
    // to repeat.
    if (status == CloudLoadStatus::Loaded || status == CloudLoadStatus::NotFound) {
      StartupBlackBox::Record("cloud_verify_background_done", engine::text::Format(Invariant(), "{0}", attempt));
      co_return;
    }
    // A timeout is only a warning, an exception an error. Any other status is repeated without a
    // log line.
    if (timedOut)
      engine::Log::Warning(engine::text::Format(Invariant(), "[{0}] Background cloud verify attempt {1} timed out",
                                                ClassName, attempt));
    else if (!status)
      engine::Log::Error(engine::text::Format(Invariant(), "[{0}] Background cloud verify attempt {1} failed: {2}",
                                              ClassName, attempt, failure));
    // The pause doubles with each attempt: 2 s after the first, 4 after the second, 64 from the
    // sixth on, since the exponent stops at 6. The maximum may cut it shorter.
    const double backoff = std::min(CloudVerifyMaxBackoffSeconds, std::pow(2.0, std::min(attempt, 6)));
    engine::Wait pause = engine::Delay(backoff, engine::TimeKind::Realtime);
    co_await pause;
  }
}

// Asks the backend once and acts on the answer. Its own handler logs exceptions, so the guard that
// runs it sees a normal end.
engine::Task<> PlatformController::CheckBackendStatus(std::shared_ptr<Self> self) {
  engine::Log::Info("[PlatformController] CheckBackendStatus");
  std::string failure;
  try {
    engine::Task<std::optional<CheckResult>> call = self->_backendController.Value()->CheckAsync();
    const std::optional<CheckResult> check = co_await call;
    // Goes to the handler below, so a missing answer is logged like a failed call.
    if (!check) throw engine::InvalidOperation("The backend answered no check result.");
    engine::Log::Info(
        engine::text::Format(Invariant(), "Backend Check Result - Ok: {0}, Error: {1}, ", check->Ok,
                             check->Error.value_or("")) +
        engine::text::Format(Invariant(), "HasPendingUpdate: {0}, ", check->HasPendingUpdate) +
        engine::text::Format(Invariant(), "IssuedRewards Count: {0}",
                             static_cast<std::int32_t>(check->IssuedRewards.size())));
    // Rewards are handed over even when the answer is not Ok; only the pending save needs that
    // flag. An empty list is not passed on.
    if (!check->IssuedRewards.empty()) {
      engine::Log::Info("Backend Check - IssuedRewards: " + engine::text::Join(", ", check->IssuedRewards));
      self->_remoteRewardsController->SetIssuedRewards(check->IssuedRewards);
    }
    if (check->Ok && check->HasPendingUpdate) {
      if (self->_startupFlow->IsFast()) {
        // The game may already run on the local data: the update is taken at a later start.
        StartupBlackBox::Record("backend_pending_deferred_fast");
      } else {
        engine::Log::Info("Backend Check - HasPendingUpdate = true, loading the save from cloud file storage");
        engine::Task<> apply = LoadAndApplyPendingSave(self);
        co_await apply;
      }
    }
  } catch (const std::exception& error) {
    failure = engine::ExceptionFullText(error);
  }
  if (!failure.empty()) engine::Log::Error("Backend Check - Exception: " + failure);
}

// Replaces the local data with the cloud save the backend announced. The order matters: load,
// apply, tell the backend, mark the cloud-save question as answered, refresh a running game. Each
// early return comes before the backend is told, so it does not hear of a save that was not
// applied.
engine::Task<> PlatformController::LoadAndApplyPendingSave(std::shared_ptr<Self> self) {
  const std::string tag = kPendingTag;
  std::string failure;
  try {
    engine::Log::Info(tag + "Loading save with backend priority (HasPendingUpdate = true)");
    const std::shared_ptr<ICloudSaveController> cloud = self->_cloudSaveController.Value();
    cloud->SetupSaveId(self->UserID());
    IStartupStageGuard::ResultFactory<CloudLoadResult> attempt = [cloud] {
      return cloud->LoadFromCloudWithStatusAsync();
    };
    // Tells the retry which results to accept: NotFound ends it just as Loaded does, while other
    // statuses count as a failed attempt.
    IStartupStageGuard::Acceptance<CloudLoadResult> answered = [](const CloudLoadResult& result) {
      return result.Status == CloudLoadStatus::Loaded || result.Status == CloudLoadStatus::NotFound;
    };
    engine::Task<CloudLoadResult> load =
        self->_stageGuard->RunWithRetryAsync<CloudLoadResult>(std::move(attempt), std::move(answered),
                                                              "cloud_load_pending");
    const CloudLoadResult loaded = co_await load;
    if (loaded.Status != CloudLoadStatus::Loaded) {
      engine::Log::Info(engine::text::Format(Invariant(), tag + "Cloud load status={0}, nothing to apply.",
                                             std::string(engine::Enum::ToString(loaded.Status))));
      co_return;
    }
    // Covers both a null pointer and an empty buffer, so the apply below gets real content.
    if (!loaded.Bytes || loaded.Bytes->empty()) {
      engine::Log::Error(tag + "Loaded result has no bytes, skipping apply.");
      co_return;
    }
    engine::Log::Info(engine::text::Format(Invariant(), tag + "Loaded {0} bytes from cloud file storage",
                                           static_cast<std::int64_t>(loaded.Bytes->size())));
    // The checked apply answers false for bytes that are no save and then leaves the local data as it was.
    bool applied = false;
    std::string applyFailure;
    // A separate handler, so that an exception from applying is logged as such and ends the method
    // before the backend is told.
    try {
      engine::Task<bool> apply = cloud->UploadToGamedataSilent(loaded.Bytes);
      applied = co_await apply;
    } catch (const std::exception& error) {
      applyFailure = engine::ExceptionFullText(error);
    }
    if (!applyFailure.empty()) {
      engine::Log::Error(tag + "Exception while applying save: " + applyFailure);
      engine::Log::Error(tag + "Save data might be corrupted or in wrong format");
      co_return;
    }
    if (!applied) {
      // Nothing was taken over: the backend is not told, and the cloud-save question stays as it was.
      engine::Log::Info(tag + "Failed to apply save data");
      co_return;
    }
    engine::Log::Info(tag + "Save applied successfully");
    engine::Task<std::optional<SaveUpdatedResult>> confirm = self->_backendController.Value()->SaveUpdatedAsync();
    const std::optional<SaveUpdatedResult> confirmed = co_await confirm;
    // A refusal is only logged. The local data has been replaced by now, so the flag and the
    // refresh below still follow.
    if (confirmed && confirmed->Ok)
      engine::Log::Info(tag + "SaveUpdatedAsync completed successfully");
    else
      engine::Log::Error(tag + "SaveUpdatedAsync failed: " + (confirmed ? confirmed->Error.value_or("") : ""));
    // From here on CloudSaveSync no longer stops at the unanswered question.
    self->_generalFlagsStorage->SetAnsweredCloudSaveDialog(true);
    // A running game holds the old data in its managers and would save it over the applied copy: it is read
    // in anew.
    const std::shared_ptr<IServerProfileGameRefresh> refresh = self->_gameRefresh.Value();
    // The refresh service is optional and may be null; then, as with a game that is not ready, the
    // applied save is left for the next load.
    if (refresh && refresh->IsGameReady()) {
      engine::Log::Info(tag + "Game is ready, refreshing it with the applied save");
      engine::Task<> reload = refresh->ApplyCloudSaveAndRefreshAsync();
      co_await reload;
    } else {
      engine::Log::Info(tag + "Game not ready yet, save will be applied on next load");
    }
  } catch (const std::exception& error) {
    failure = engine::ExceptionFullText(error);
  }
  if (!failure.empty()) engine::Log::Error("Backend - LoadAndApplyPendingSave exception: " + failure);
}

// Starts the work and returns without waiting, so the outcome shows only in the log and the trail.
void PlatformController::OpenBlackBoxValveEarly() {
  engine::Task<> valve = OpenBlackBoxValveEarlyAsync(shared_from_this());
  valve.Forget();
}

engine::Task<> PlatformController::OpenBlackBoxValveEarlyAsync(std::shared_ptr<Self> self) {
  std::string failure;
  try {
    engine::Task<bool> dependencies = self->_cloudStateController->EnsureDependenciesAsync();
    // Without the dependencies nothing is flushed here, since analytics could not take the trail
    // yet.
    if (co_await dependencies) self->FlushStartupBlackBox(true);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (!failure.empty()) engine::Log::Warning("[PlatformController] Early blackbox valve failed: " + failure);
}

// Decides only whether the trail may be sent; Flush is called either way and gets the decision.
// The running game's configuration is preferred to the injected one, and with neither the tester
// check does not apply.
void PlatformController::FlushStartupBlackBox(bool analyticsReady) {
  const std::shared_ptr<GameConfigSO> config = Game::config ? Game::config : _gameConfig;
  // Testers' and developers' runs never reach the players' analytics.
  const bool send = (!config || !config->IAmTester) && analyticsReady && !engine::Application::IsEditor() &&
                    !engine::Application::IsDevelopmentBuild();
  StartupBlackBox::Flush(_analyticsEventDispatcher.Value(), send);
}
