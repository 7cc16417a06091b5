/*
 * Checks the backend for a signed-in player, hands issued rewards on first and then, if an update
 * is pending, goes through load, apply, confirm and refresh in that order. Each step runs only
 * when the one it depends on succeeded, so the backend hears of a save only after it was applied
 * here. Both coroutines catch standard exceptions and log them, so a failed load or apply does not
 * reach the caller of SyncAsync.
 */
#include "features/remoterewards/BackendRewardsSyncController.h"

#include <exception>
#include <utility>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Task.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"

namespace {

constexpr const char* kRewardsSyncTag = "[BackendRewardsSyncController] ";

}  // namespace

BackendRewardsSyncController::BackendRewardsSyncController(
    engine::di::Lazy<IBackendController> backendController,
    std::shared_ptr<IStoreAuthenticationController> authController,
    engine::di::Lazy<ICloudSaveController> cloudSaveController,
    std::shared_ptr<IGeneralFlagsStorage> generalFlagsStorage,
    std::shared_ptr<IRemoteRewardsController> remoteRewardsController,
    engine::di::Lazy<engine::di::Optional<IServerProfileGameRefresh>> gameRefresh)
    : _backendController(std::move(backendController)),
      _authController(std::move(authController)),
      _cloudSaveController(std::move(cloudSaveController)),
      _generalFlagsStorage(std::move(generalFlagsStorage)),
      _remoteRewardsController(std::move(remoteRewardsController)),
      _gameRefresh(std::move(gameRefresh)) {}

// The object must be owned by a shared_ptr, or shared_from_this throws. The pointer passed on
// lives in the coroutine's frame and keeps the controller alive across every await, even if its
// owner lets go meanwhile.
engine::Task<> BackendRewardsSyncController::SyncAsync() {
  return SyncBody(shared_from_this());
}

engine::Task<> BackendRewardsSyncController::SyncBody(std::shared_ptr<Self> self) {
  if (!self->_authController->IsSignedIn()) {
    engine::Log::Info(std::string(kRewardsSyncTag) + "SyncAsync skipped: user not signed in");
    co_return;
  }
  std::string failure;
  try {
    engine::Task<std::optional<CheckResult>> call = self->_backendController.Value()->CheckAsync();
    const std::optional<CheckResult> check = co_await call;
    // Thrown into the handler below, so a missing answer ends the sync and is logged in the same
    // way as a failed call.
    if (!check) throw engine::InvalidOperation("The backend answered no check result.");
    const auto& invariant = engine::CultureInfo::Invariant();
    engine::Log::Info(
        std::string(kRewardsSyncTag) + "Backend Check Result - " +
        engine::text::Format(invariant, "Ok: {0}, Error: {1}, ", check->Ok, check->Error.value_or("")) +
        engine::text::Format(invariant, "HasPendingUpdate: {0}, ", check->HasPendingUpdate) +
        engine::text::Format(invariant, "IssuedRewards Count: {0}",
                             static_cast<std::int32_t>(check->IssuedRewards.size())));
    // An empty list is not handed on, so the rewards controller keeps what it had and starts no
    // claim. This step looks only at the list, while the save update below also needs Ok. It runs
    // before the save is loaded, so a long download does not hold the rewards back.
    if (!check->IssuedRewards.empty()) {
      engine::Log::Info(std::string(kRewardsSyncTag) +
                        "Backend Check - IssuedRewards: " + engine::text::Join(", ", check->IssuedRewards));
      self->_remoteRewardsController->SetIssuedRewards(check->IssuedRewards);
    }
    if (check->Ok && check->HasPendingUpdate) {
      engine::Log::Info(std::string(kRewardsSyncTag) + "Backend Check - HasPendingUpdate = true");
      engine::Task<> load = LoadAndApplyPendingSave(self);
      co_await load;
    }
  } catch (const std::exception& error) {
    failure = engine::ExceptionFullText(error);
  }
  if (!failure.empty())
    engine::Log::Error(engine::text::Format(engine::CultureInfo::Invariant(),
                                            "[{0}] Backend Check - Exception: {1}", ClassName, failure));
}

// Has its own handler, so a failure here is logged with this step's name and SyncBody ends
// normally.
engine::Task<> BackendRewardsSyncController::LoadAndApplyPendingSave(std::shared_ptr<Self> self) {
  const std::string tag = std::string(kRewardsSyncTag) + "LoadAndApplyPendingSave: ";
  std::string failure;
  try {
    engine::Log::Info(tag + "Loading save from cloud (backend priority).");
    const std::shared_ptr<ICloudSaveController>& cloud = self->_cloudSaveController.Value();
    // The save id comes from the signed-in user and must be set before the load starts, since the
    // load itself takes no id.
    cloud->SetupSaveId(self->_authController->UserID());
    engine::Task<std::shared_ptr<const std::vector<std::uint8_t>>> load = cloud->TryLoadFromCloudAsync();
    const std::shared_ptr<const std::vector<std::uint8_t>> bytes = co_await load;
    // Null and zero bytes are treated alike: the local data stays as it is and the backend gets no
    // confirmation.
    if (!bytes || bytes->empty()) {
      engine::Log::Warning(tag + "save is empty");
      co_return;
    }
    bool applied = false;
    std::string applyFailure;
    // A separate try keeps a save that could not be applied apart from a failed load or
    // confirmation, and gives it its own log lines. On this path nothing is confirmed and no flag
    // is set.
    try {
      engine::Task<bool> apply = cloud->UploadToGamedataSilent(bytes);
      applied = co_await apply;
    } catch (const std::exception& error) {
      applyFailure = engine::ExceptionFullText(error);
    }
    if (!applyFailure.empty()) {
      engine::Log::Error(tag + "Exception while applying save: " + applyFailure);
      engine::Log::Error(std::string(kRewardsSyncTag) + "Save data might be corrupted or wrong format");
      co_return;
    }
    if (!applied) {
      // Nothing was taken over: no confirmation, and the cloud-save question stays as it was.
      engine::Log::Info(tag + "failed to apply save");
      co_return;
    }
    engine::Log::Info(tag + "save applied");
    // Sent only once the save is applied. An answer that is missing or not Ok is logged and the
    // steps below still run, because the local data has already changed; a thrown error goes to
    // the outer handler and skips them.
    engine::Task<std::optional<SaveUpdatedResult>> confirm =
        self->_backendController.Value()->SaveUpdatedAsync();
    const std::optional<SaveUpdatedResult> confirmed = co_await confirm;
    if (confirmed && confirmed->Ok)
      engine::Log::Info(std::string(kRewardsSyncTag) + "SaveUpdatedAsync completed successfully");
    else
      engine::Log::Error(std::string(kRewardsSyncTag) +
                         "SaveUpdatedAsync failed: " + (confirmed ? confirmed->Error.value_or("") : ""));
    self->_generalFlagsStorage->SetAnsweredCloudSaveDialog(true);
    // A running game still holds the old data in its managers and would save it over the applied copy:
    // it is read in anew.
    const std::shared_ptr<IServerProfileGameRefresh> refresh = self->_gameRefresh.Value();
    // Without a game, or before it is ready, no refresh is needed here: no managers hold the old
    // data yet.
    if (refresh && refresh->IsGameReady()) {
      engine::Log::Info(tag + "game is ready, refreshing it with the applied save.");
      engine::Task<> reload = refresh->ApplyCloudSaveAndRefreshAsync();
      co_await reload;
    }
  } catch (const std::exception& error) {
    failure = engine::ExceptionFullText(error);
  }
  if (!failure.empty())
    engine::Log::Error(engine::text::Format(engine::CultureInfo::Invariant(),
                                            "[{0}] LoadAndApplyPendingSave exception: {1}", ClassName,
                                            failure));
}
