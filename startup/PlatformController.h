#pragma once

#include "startup/foundation/IPlatformController.h"

// Least form until IStoreAuthenticationController exists. No store sign-in or backend check exists, so the
// initialisation marks the player data ready on its next step.
class PlatformController final : public IPlatformController {
 public:
  void OpenBlackBoxValveEarly() override {}
  engine::Task<> Initialization() override;
  void MarkUserDataReady(std::string_view reason) override;
  bool UserDataIsReady() const override { return _userDataIsReady; }

 private:
  bool _userDataIsReady = false;
};
