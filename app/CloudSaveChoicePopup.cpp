#include "app/CloudSaveChoicePopup.h"

#include "engine/task/Task.h"

namespace app {

engine::Task<ECloudSaveChoice> CloudSaveChoicePopup::ShowChoiceAsync() {
  ModalPopupParams request;
  request.DescriptionKey = DescriptionKey;
  request.ConfirmationKey = ConfirmKey;
  request.CancelationKey = CancelKey;
  engine::Task<bool> shown =
      _modal->ShowModal(std::move(request), EModalViewMode::HaveChoiceMode, EModalPopupSize::OnlyDescription);
  const bool confirmed = co_await shown;
  co_return confirmed ? ECloudSaveChoice::PullServer : ECloudSaveChoice::KeepLocal;
}

}  // namespace app
