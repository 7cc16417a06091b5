/*
 * Turns the yes or no of a modal popup into a choice between the server's save and the local one.
 */
#include "app/CloudSaveChoicePopup.h"

#include "engine/Log.h"
#include "engine/task/Task.h"

namespace app {

engine::Task<ECloudSaveChoice> CloudSaveChoicePopup::ShowChoiceAsync() {
  ModalPopupParams request;
  request.DescriptionKey = DescriptionKey;
  request.ConfirmationKey = ConfirmKey;
  request.CancelationKey = CancelKey;
  engine::Task<bool> shown =
      _modal->ShowModal(std::move(request), EModalViewMode::HaveChoiceMode, EModalPopupSize::OnlyDescription);
  // Any answer other than a confirmation keeps the local data, so the destructive choice needs an
  // explicit yes.
  const bool confirmed = co_await shown;
  co_return confirmed ? ECloudSaveChoice::PullServer : ECloudSaveChoice::KeepLocal;
}

// The bytes are left unnamed because they are not read; only the answer matters here.
engine::Task<> CloudSaveChoicePopup::ShowPopupAndSyncSave(std::shared_ptr<const std::vector<std::uint8_t>>) {
  engine::Task<ECloudSaveChoice> asking = ShowChoiceAsync();
  if (co_await asking == ECloudSaveChoice::PullServer)
    engine::Log::Warning("[CloudSaveChoicePopup] No cloud save in this build to apply the cloud copy: the local data stays");
}

}  // namespace app
