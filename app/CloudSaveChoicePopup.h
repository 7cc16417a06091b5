#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "playerdata/ICloudSavePopupController.h"
#include "ui/IModalPopupController.h"

namespace app {

// Least form until CloudSavePopupController exists. Asks the cloud-save
// question in the modal choice popup; without a cloud save to apply it through,
// a cloud copy the player takes is logged as not applied and the local data stays.
class CloudSaveChoicePopup final : public ICloudSavePopupController {
 public:
  using Inject = engine::di::Deps<IModalPopupController>;
  explicit CloudSaveChoicePopup(std::shared_ptr<IModalPopupController> modal) : _modal(std::move(modal)) {}

  engine::Task<ECloudSaveChoice> ShowChoiceAsync() override;
  engine::Task<> ShowPopupAndSyncSave(std::shared_ptr<const std::vector<std::uint8_t>> bytes) override;

 private:
  std::shared_ptr<IModalPopupController> _modal;
};

}  // namespace app
