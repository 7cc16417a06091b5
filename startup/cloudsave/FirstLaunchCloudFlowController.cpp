/*
 * Settles at startup whether a cloud copy replaces the local data. StartConnections launches
 * sign-in and the cloud load as background processes kept in the shared StartupProcesses, and
 * ResolveAsync reads their state to skip the question, offer a found copy, or ask and then wait.
 * Both paths that restore a copy end in ApplyAsync, which alone raises the applied flag that
 * ResolveAsync returns. The answered flag in IGeneralFlagsStorage is written only on settled
 * outcomes; failures and skips for want of a cloud or sign-in leave it alone.
 */
#include "startup/cloudsave/FirstLaunchCloudFlowController.h"

#include <exception>
#include <utility>

#include "core/ILocalization.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/cloudsave/ICloudSaveAnalyticsEventSender.h"
#include "platform/signin/IStoreAuthenticationController.h"
#include "playerdata/ICloudSaveController.h"
#include "startup/foundation/IStartupStageGuard.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/foundation/StartupProcess.h"
#include "startup/foundation/StartupProcesses.h"
#include "ui/IModalPopupController.h"
#include "ui/OverlayUI.h"

namespace {

using Payload = std::shared_ptr<const std::vector<std::uint8_t>>;

// A Loaded status with null or empty bytes counts as no payload, so such a result is neither
// offered to the player nor passed to ApplyAsync.
bool HasPayload(const CloudLoadResult& result) {
  return result.Status == CloudLoadStatus::Loaded && result.Bytes && !result.Bytes->empty();
}

}  // namespace

FirstLaunchCloudFlowController::FirstLaunchCloudFlowController(
    engine::di::Lazy<IModalPopupController> modalPopup, std::shared_ptr<ICloudSaveController> cloudSaveController,
    std::shared_ptr<IGeneralFlagsStorage> generalFlagsStorage,
    std::shared_ptr<IStoreAuthenticationController> authController,
    std::shared_ptr<IStartupStageGuard> startupStageGuard, std::shared_ptr<StartupProcesses> startupProcesses,
    std::shared_ptr<ICloudSaveAnalyticsEventSender> analyticsEventSender, std::shared_ptr<ILocalization> localization)
    : _modalPopup(std::move(modalPopup)),
      _cloudSaveController(std::move(cloudSaveController)),
      _generalFlagsStorage(std::move(generalFlagsStorage)),
      _authController(std::move(authController)),
      _startupStageGuard(std::move(startupStageGuard)),
      _startupProcesses(std::move(startupProcesses)),
      _analyticsEventSender(std::move(analyticsEventSender)),
      _localization(std::move(localization)) {}

FirstLaunchCloudFlowController::~FirstLaunchCloudFlowController() = default;

// The popup controller is taken from the lazy handle at each use, not in the constructor, so this
// object can be built before the popup is needed.
IModalPopupController& FirstLaunchCloudFlowController::ModalPopup() {
  return *_modalPopup.Value();
}

// Can be called more than once: a filled SignIn slot means both processes were already launched,
// and a second call must not replace processes that others may be waiting on.
void FirstLaunchCloudFlowController::StartConnections() {
  if (_startupProcesses->SignIn) return;
  // The processes hold the services they use, not this controller: they outlive any wait on them.
  std::shared_ptr<IStoreAuthenticationController> auth = _authController;
  std::shared_ptr<ICloudSaveController> cloud = _cloudSaveController;

  _startupProcesses->SignIn = StartupProcess<bool>::Launch(
      "sign_in",
      [auth]() -> engine::Task<bool> {
        engine::Task<> signingIn = auth->SignIn();
        co_await std::move(signingIn);
        // Not being signed in has two forms here: sign-in is unavailable, which is recorded, or
        // this attempt just ended without a user, which is not. The result is false for both.
        if (!auth->IsSignedIn() && auth->SignInUnavailable()) StartupBlackBox::Record("bg_sign_in_unavailable");
        co_return auth->IsSignedIn();
      },
      [auth](const bool& signedIn) { return signedIn || auth->SignInUnavailable(); }, engine::TimeSpan());

  _startupProcesses->CloudSaveCheck = StartupProcess<CloudLoadResult>::Launch(
      "cloud_save_check",
      [auth, cloud]() -> engine::Task<CloudLoadResult> {
        // A backend that needs an account cannot be read without one, so this reports Failed, not
        // NotFound. NotFound could be taken as proof that no copy exists and settle the question.
        if (cloud->RequiresSignIn() && !auth->IsSignedIn()) {
          StartupBlackBox::Record("bg_cloud_save_check_unavailable");
          co_return CloudLoadResult::FailedResult();
        }
        // The save id comes from the signed-in user, so it is set after the sign-in check and
        // before the load that follows.
        cloud->SetupSaveId(auth->UserID());
        engine::Task<CloudLoadResult> loading = cloud->LoadFromCloudWithStatusAsync();
        co_return co_await std::move(loading);
      },
      [auth, cloud](const CloudLoadResult& result) {
        // Loaded and NotFound both pass as answers. Failed passes only when the backend needs a
        // sign-in that is unavailable; with a backend that needs none, Failed gives false here.
        return result.Status != CloudLoadStatus::Failed || (cloud->RequiresSignIn() && auth->SignInUnavailable());
      },
      engine::TimeSpan::FromTicks(2 * engine::TicksPerMinute),
      [auth, cloud] { return !cloud->RequiresSignIn() || auth->IsSignedIn() || auth->SignInUnavailable(); });
}

// Calls StartConnections itself, so an earlier call is optional. A standard exception ends here
// and does not reach the caller; if it comes after a copy was applied, the result is still true,
// because the value is read from the member.
engine::Task<bool> FirstLaunchCloudFlowController::ResolveAsync() {
  try {
    StartConnections();
    engine::Task<> resolving = ResolveInternalAsync();
    co_await std::move(resolving);
  } catch (const std::exception& error) {
    StartupBlackBox::Record("cloud_question_fatal_error");
    engine::Log::Error("[FirstLaunchCloudFlowController] ResolveAsync failed: " + engine::ExceptionFullText(error));
  }
  co_return _cloudSaveApplied;
}

engine::Task<> FirstLaunchCloudFlowController::ResolveInternalAsync() {
  if (!_cloudSaveController->IsCloudAvailable()) {
    StartupBlackBox::Record("cloud_question_skip_unavailable");
    co_return;
  }
  const auto& signIn = _startupProcesses->SignIn;
  // Skips only when sign-in has finished and its result is false. While it is still running the
  // flow goes on, since the player can be asked and the cloud may yet answer. The answered flag
  // stays untouched on this path.
  if (_cloudSaveController->RequiresSignIn() && signIn && signIn->State() == EStartupProcessState::Succeeded &&
      !signIn->Result()) {
    StartupBlackBox::Record("cloud_question_skip_no_sign_in");
    co_return;
  }
  const auto& check = _startupProcesses->CloudSaveCheck;
  if (check && check->State() == EStartupProcessState::Succeeded) {
    const CloudLoadResult known = check->Result();
    if (HasPayload(known)) {
      engine::Task<> offering = ResolveKnownSaveAsync(known.Bytes);
      co_await std::move(offering);
      co_return;
    }
    // An unverified NotFound is not trusted as an absence: it falls through to the question, as do
    // a Failed result and a check that is still running.
    if (known.Status == CloudLoadStatus::NotFound && _cloudSaveController->IsCloudLoadVerified()) {
      StartupBlackBox::Record("cloud_question_skip_no_save");
      _generalFlagsStorage->SetAnsweredCloudSaveDialog(true);
      co_return;
    }
  }

  _startupStageGuard->MarkStage("cloud_question");
  StartupBlackBox::Record("cloud_question_shown");
  engine::Task<bool> asking = Ask(QuestionDescriptionKey, QuestionYesKey, QuestionNoKey);
  if (!co_await std::move(asking)) {
    StartupBlackBox::Record("cloud_question_declined");
    _generalFlagsStorage->SetAnsweredCloudSaveDialog(true);
    co_return;
  }
  StartupBlackBox::Record("cloud_question_accepted");
  _startupStageGuard->MarkStage("cloud_restore_wait");
  // True means the player closed the waiting window, which counts as choosing the local data.
  // False says only that the wait is over, not that the cloud answered, so the check is examined
  // again below.
  engine::Task<bool> waiting = WaitForCloudInterruptedByPlayerAsync();
  if (co_await std::move(waiting)) {
    _generalFlagsStorage->SetAnsweredCloudSaveDialog(true);
    StartupBlackBox::Record("cloud_restore_wait_interrupted");
    co_return;
  }

  // The state is read afresh because the process may have finished during the question or the
  // wait. Anything but Succeeded is treated as a failed load, so Result() is read only from a
  // process that has one.
  const bool ended = check && check->State() == EStartupProcessState::Succeeded;
  const CloudLoadResult result = ended ? check->Result() : CloudLoadResult::FailedResult();
  if (HasPayload(result)) {
    engine::Task<bool> applying = ApplyAsync(result.Bytes);
    if (co_await std::move(applying)) StartupBlackBox::Record("cloud_restore_applied");
  } else if (result.Status == CloudLoadStatus::NotFound && _cloudSaveController->IsCloudLoadVerified()) {
    _generalFlagsStorage->SetAnsweredCloudSaveDialog(true);
    StartupBlackBox::Record("cloud_restore_not_found");
    ShowQuickMessage(RestoreNotFoundMessageKey, QuickMessageType::Info);
  } else {
    // The cloud was not read: the question stays open for the next launch, and uploads stay off.
    StartupBlackBox::Record("cloud_restore_signin_unavailable");
    ShowQuickMessage(NotSignedInMessageKey, QuickMessageType::Failure);
  }
}

engine::Task<> FirstLaunchCloudFlowController::ResolveKnownSaveAsync(Payload cloudBytes) {
  _startupStageGuard->MarkStage("cloud_known_save");
  StartupBlackBox::Record("cloud_known_save_shown");
  _analyticsEventSender->LogKnownSaveShown();
  engine::Task<bool> offering = Ask(KnownSaveDescriptionKey, KnownSaveLoadKey, KeepLocalButtonKey);
  if (!co_await std::move(offering)) {
    StartupBlackBox::Record("cloud_known_save_declined");
    _analyticsEventSender->LogKnownSaveKeepLocal();
    _generalFlagsStorage->SetAnsweredCloudSaveDialog(true);
    co_return;
  }
  _analyticsEventSender->LogKnownSaveLoadCloud();
  engine::Task<bool> applying = ApplyAsync(std::move(cloudBytes));
  // A failed apply needs no handling here, because ApplyAsync has already recorded it, told the
  // player and left the question open.
  if (co_await std::move(applying)) StartupBlackBox::Record("cloud_known_save_applied");
}

engine::Task<bool> FirstLaunchCloudFlowController::ApplyAsync(Payload cloudBytes) {
  engine::Task<bool> applying = _cloudSaveController->UploadToGamedataSilent(std::move(cloudBytes));
  if (co_await std::move(applying)) {
    // Raised before the flag is stored, so that ResolveAsync reports the applied copy even if
    // storing the flag throws.
    _cloudSaveApplied = true;
    _generalFlagsStorage->SetAnsweredCloudSaveDialog(true);
    co_return true;
  }
  // Marked as applied, the question would never come again and the next upload would overwrite the
  // cloud copy the player chose with the local data.
  StartupBlackBox::Record("cloud_restore_apply_failed");
  ShowQuickMessage(NotSignedInMessageKey, QuickMessageType::Failure);
  co_return false;
}

engine::Task<bool> FirstLaunchCloudFlowController::Ask(const char* descriptionKey, const char* confirmKey,
                                                       const char* cancelKey) {
  ModalPopupParams request;
  request.DescriptionKey = descriptionKey;
  request.ConfirmationKey = confirmKey;
  request.CancelationKey = cancelKey;
  // Hands back the popup's own task without awaiting it: true is the confirm button, and the
  // callers treat false as keeping the local data.
  return ModalPopup().ShowModal(std::move(request), EModalViewMode::HaveChoiceMode, EModalPopupSize::OnlyDescription);
}

engine::Task<bool> FirstLaunchCloudFlowController::WaitForCloudInterruptedByPlayerAsync() {
  // Holds its own reference to the process across the waits below. A missing or already finished
  // check needs no window, so the caller goes straight to the result.
  const std::shared_ptr<StartupProcess<CloudLoadResult>> check = _startupProcesses->CloudSaveCheck;
  if (!check || check->State() != EStartupProcessState::Running) co_return false;

  engine::Task<> quietWait = engine::Delay(WaitWindowShowDelay, engine::TimeKind::Realtime);
  engine::Task<> completion = check->Completion();
  // Gives the cloud a quiet 7 seconds before a window appears. A check that ends after 3 seconds
  // shows nothing; one that ends after 10 shows the window for about 3. The tasks are passed
  // without a move because completion is awaited again below.
  engine::Task<std::size_t> first = engine::WhenAny(std::vector<engine::Task<>>{quietWait, completion});
  co_await std::move(first);
  if (check->State() != EStartupProcessState::Running) co_return false;

  // Measured from the moment the window opens, so the reported waiting time leaves out the quiet
  // delay.
  const double waitStart = engine::Time::realtimeSinceStartupAsDouble();
  ModalPopupParams request;
  request.DescriptionKey = SearchingMessageKey;
  request.ConfirmationKey = KeepLocalButtonKey;
  const engine::Task<bool> window =
      ModalPopup().ShowModal(std::move(request), EModalViewMode::OnlyConfirmMode, EModalPopupSize::OnlyDescription);
  _analyticsEventSender->LogWaitWindowShown();

  auto windowClosed = engine::WhenAny(window, completion);
  co_await std::move(windowClosed);
  const auto waited = static_cast<float>(engine::Time::realtimeSinceStartupAsDouble() - waitStart);
  // The window is tested first, so if the player closes it just as the cloud answers, the player's
  // choice wins and the cloud result is not applied.
  if (window.IsCompleted()) {
    _analyticsEventSender->LogWaitWindowKeepLocal(waited);
    co_return true;
  }
  _analyticsEventSender->LogWaitWindowCloudAnswered(waited);
  // The cloud answered first, so the window has to go before the flow continues. Closing is
  // requested again every 0.25 seconds until the window's task completes, at most 20 times, which
  // bounds this wait to about 5 seconds.
  for (std::int32_t attempt = 0; !window.IsCompleted() && attempt < MaxWaitWindowCloseAttempts; ++attempt) {
    ModalPopup().ForceClose();
    engine::Task<> pause = engine::Delay(WaitWindowClosePollInterval, engine::TimeKind::Realtime);
    co_await std::move(pause);
  }
  if (!window.IsCompleted())
    engine::Log::Error("[FirstLaunchCloudFlowController] Wait window did not close after cloud answer");
  // A window that is still open does not change the outcome: the caller goes on to handle the
  // cloud's result.
  co_return false;
}

void FirstLaunchCloudFlowController::ShowQuickMessage(const std::string& localizationKey, QuickMessageType messageType) {
  OverlayUI* overlay = OverlayUI::Current();
  if (!overlay) return;
  overlay->ShowQuickMessage(_localization->Get(localizationKey), messageType);
}
