#pragma once

#include "startup/foundation/IPlatformController.h"

// Least form until CloudSavePopupController exists. Without the cloud-save sync and the backend check there is
// nothing to wait for, so the initialisation marks the player data ready on its next step.
class PlatformController final : public IPlatformController {
 public:
  void OpenBlackBoxValveEarly() override {}
  engine::Task<> Initialization() override;
  void MarkUserDataReady(std::string_view reason) override;
  bool UserDataIsReady() const override { return _userDataIsReady; }

 private:
  bool _userDataIsReady = false;
};
