/*
 * Asks the player whether to take the cloud copy or keep the local data, and carries out the
 * answer. ShowPopupAndSyncSave chains the steps: the question, then Load or KeepLocal;
 * ShowChoiceAsync can also be awaited alone for the bare answer. The answered flag in
 * IGeneralFlagsStorage ties the calls together, since once it is set, later ShowPopupAndSyncSave
 * calls end at once. These coroutines use members after suspending, so the controller must outlive
 * their tasks.
 */
#include "startup/cloudsave/CloudSavePopupController.h"

#include <utility>

#include "core/ILocalization.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "platform/IGeneralFlagsStorage.h"
#include "playerdata/ICloudSaveController.h"
#include "startup/foundation/StartupBlackBox.h"
#include "ui/IModalPopupController.h"
#include "ui/OverlayUI.h"

CloudSavePopupController::CloudSavePopupController(std::shared_ptr<IModalPopupController> modalPopup,
                                                   std::shared_ptr<ICloudSaveController> cloudSaveController,
                                                   std::shared_ptr<IGeneralFlagsStorage> generalFlagsStorage,
                                                   std::shared_ptr<ILocalization> localization)
    : _modalPopup(std::move(modalPopup)),
      _cloudSaveController(std::move(cloudSaveController)),
      _generalFlagsStorage(std::move(generalFlagsStorage)),
      _localization(std::move(localization)) {}

engine::Task<ECloudSaveChoice> CloudSavePopupController::ShowChoiceAsync() {
  ModalPopupParams request;
  request.DescriptionKey = DescriptionKey;
  request.ConfirmationKey = ConfirmationKey;
  request.CancelationKey = CancelationKey;
  engine::Task<bool> shown =
      _modalPopup->ShowModal(std::move(request), EModalViewMode::HaveChoiceMode, EModalPopupSize::OnlyDescription);
  const bool confirmed = co_await std::move(shown);
  co_return confirmed ? ECloudSaveChoice::PullServer : ECloudSaveChoice::KeepLocal;
}

engine::Task<> CloudSavePopupController::ShowPopupAndSyncSave(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  if (_generalFlagsStorage->AnsweredCloudSaveDialog()) co_return;
  engine::Task<ECloudSaveChoice> asking = ShowChoiceAsync();
  if (co_await std::move(asking) == ECloudSaveChoice::PullServer) {
    engine::Task<> loading = Load(std::move(bytes));
    co_await std::move(loading);
  } else {
    KeepLocal();
  }
}

engine::Task<> CloudSavePopupController::Load(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  engine::Task<bool> applying = _cloudSaveController->UploadToGamedataSilent(std::move(bytes));
  // The flag is set only after the apply reports true; set before the await, it would silence the
  // question even when the apply fails.
  if (co_await std::move(applying)) {
    _generalFlagsStorage->SetAnsweredCloudSaveDialog(true);
    co_return;
  }
  // A copy that did not apply settles nothing: the question comes again and uploads stay off, so the
  // cloud copy the player chose is not overwritten by the local data.
  StartupBlackBox::Record("cloud_restore_apply_failed");
  engine::Log::Warning("[CloudSavePopupController] The chosen cloud copy could not be applied; the local data stays.");
  // The overlay may not exist at this point. The player then gets no message, and the black box
  // record and the log line are the only traces here.
  if (OverlayUI* overlay = OverlayUI::Current())
    overlay->ShowQuickMessage(_localization->Get(ApplyFailedMessageKey), QuickMessageType::Failure);
}

void CloudSavePopupController::KeepLocal() {
  _generalFlagsStorage->SetAnsweredCloudSaveDialog(true);
}
