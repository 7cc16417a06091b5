#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Enum.h"
#include "engine/task/TaskFwd.h"

DROMAK_ENUM(ECloudSaveChoice, std::int32_t, PullServer = 0, KeepLocal = 1)

// The cloud-save question put to the player.
class ICloudSavePopupController {
 public:
  static constexpr const char* DescriptionKey = "Main/title:cloud_save:has_save";
  static constexpr const char* ConfirmKey = "PopupInfo/modal.cloud_progress.yes";
  static constexpr const char* CancelKey = "PopupInfo/modal.cloud_progress.no";

  virtual ~ICloudSavePopupController() = default;
  // The modal two-choice popup: PullServer when the player takes the saved
  // game, KeepLocal otherwise.
  virtual engine::Task<ECloudSaveChoice> ShowChoiceAsync() = 0;
  // Asks once and applies the cloud copy `bytes` when the player takes it; completes when that is done.
  virtual engine::Task<> ShowPopupAndSyncSave(std::shared_ptr<const std::vector<std::uint8_t>> bytes) = 0;
};
