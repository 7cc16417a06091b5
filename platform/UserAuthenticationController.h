#pragma once

#include "engine/di/Deps.h"
#include "platform/IUserAuthenticationController.h"

// Least form until accounts and sign-in land: no store sign-in exists, so the classic sign-in only marks
// the user data ready; the platform services are logged once.
class UserAuthenticationController final : public IUserAuthenticationController {
 public:
  using Interfaces = engine::di::Implements<IUserAuthenticationController>;

  engine::Task<> InitializePlatformServices() override;
  engine::Task<> Initialization() override;
  void MarkFirstLaunchDataReady() override;
  bool IsUserDataReady() const override { return _userDataReady; }

 private:
  bool _platformServicesSet = false;
  bool _userDataReady = false;
};
