#pragma once

#include <string>

#include "engine/di/Deps.h"
#include "platform/signin/IStoreAuthenticationController.h"

// The web build's stand-by sign-in: unavailable from the start, never signs in, never raises OnSignedIn.
class WebGLAuthController final : public IStoreAuthenticationController {
 public:
  using Interfaces = engine::di::Implements<IStoreAuthenticationController>;

  std::string UserID() const override { return {}; }
  std::string StoreUserID() const override { return {}; }
  bool IsSignedIn() const override { return false; }
  bool SignInUnavailable() const override { return true; }
  engine::Task<> SignIn() override;
};
