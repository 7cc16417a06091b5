#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "platform/signin/IStoreAuthenticationController.h"

namespace sdk::cloud {
class ICloudApp;
class IAuth;
struct User;
}  // namespace sdk::cloud

// The development sign-in: an anonymous cloud identity, or the one kept from an earlier run. Never
// unavailable; every attempt raises OnSignedIn once, also when the cloud SDK is not ready.
class EditorAuthController final : public IStoreAuthenticationController {
 public:
  static constexpr const char* EditorStoreUserId = "editor_market";

  using Inject = engine::di::Deps<sdk::cloud::ICloudApp, sdk::cloud::IAuth>;
  using Interfaces = engine::di::Implements<IStoreAuthenticationController>;
  EditorAuthController(std::shared_ptr<sdk::cloud::ICloudApp> cloudApp, std::shared_ptr<sdk::cloud::IAuth> auth);

  std::string UserID() const override { return _userId; }
  std::string StoreUserID() const override { return EditorStoreUserId; }
  bool IsSignedIn() const override { return _isSignedIn; }
  bool SignInUnavailable() const override { return false; }
  engine::Task<> SignIn() override;

 private:
  engine::Task<bool> CheckDependenciesAsync();
  void SetSignedIn(const std::optional<sdk::cloud::User>& user);

  std::shared_ptr<sdk::cloud::ICloudApp> _cloudApp;
  std::shared_ptr<sdk::cloud::IAuth> _authSource;
  // Taken once the dependency check passed.
  std::shared_ptr<sdk::cloud::IAuth> _auth;
  std::string _userId;
  bool _isSignedIn = false;
};
