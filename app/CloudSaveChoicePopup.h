#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "playerdata/ICloudSavePopupController.h"
#include "ui/IModalPopupController.h"

namespace app {

// Least form until CloudSavePopupController exists. Asks the cloud-save
// question in the modal choice popup; the cloud copy's own popup flow comes
// with the cloud save.
class CloudSaveChoicePopup final : public ICloudSavePopupController {
 public:
  using Inject = engine::di::Deps<IModalPopupController>;
  explicit CloudSaveChoicePopup(std::shared_ptr<IModalPopupController> modal) : _modal(std::move(modal)) {}

  engine::Task<ECloudSaveChoice> ShowChoiceAsync() override;

 private:
  std::shared_ptr<IModalPopupController> _modal;
};

}  // namespace app
