#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "playerdata/ICloudSavePopupController.h"

class IModalPopupController;
class ICloudSaveController;
class IGeneralFlagsStorage;
class ILocalization;

// The plain cloud-save choice: the sign-in's cloud sync asks it before applying a found copy, the backend
// profile sync asks it for the player's choice alone.
class CloudSavePopupController final : public ICloudSavePopupController {
 public:
  static constexpr const char* DescriptionKey = "Main/title:cloud_save:has_save";
  static constexpr const char* ConfirmationKey = "PopupInfo/modal.cloud_progress.yes";
  static constexpr const char* CancelationKey = "PopupInfo/modal.cloud_progress.no";
  // The quick failure message when the chosen cloud copy could not be applied.
  static constexpr const char* ApplyFailedMessageKey = "Main/account:not_signedin";

  using Inject = engine::di::Deps<IModalPopupController, ICloudSaveController, IGeneralFlagsStorage, ILocalization>;
  using Interfaces = engine::di::Implements<ICloudSavePopupController>;
  CloudSavePopupController(std::shared_ptr<IModalPopupController> modalPopup,
                           std::shared_ptr<ICloudSaveController> cloudSaveController,
                           std::shared_ptr<IGeneralFlagsStorage> generalFlagsStorage,
                           std::shared_ptr<ILocalization> localization);

  // Nothing once the player has settled the question; otherwise asks, and on confirm applies `bytes`. The
  // question counts as settled only when the copy was applied or the player kept the local data.
  engine::Task<> ShowPopupAndSyncSave(std::shared_ptr<const std::vector<std::uint8_t>> bytes) override;
  // Asks and answers the choice; touches no flag.
  engine::Task<ECloudSaveChoice> ShowChoiceAsync() override;

 private:
  engine::Task<> Load(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
  void KeepLocal();

  std::shared_ptr<IModalPopupController> _modalPopup;
  std::shared_ptr<ICloudSaveController> _cloudSaveController;
  std::shared_ptr<IGeneralFlagsStorage> _generalFlagsStorage;
  std::shared_ptr<ILocalization> _localization;
};
