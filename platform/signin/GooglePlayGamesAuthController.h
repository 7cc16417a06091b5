#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/signin/IStoreAuthenticationController.h"

class IBuildProfileConfig;
class ICloudStateController;
namespace sdk::cloud {
class IAuth;
}
namespace sdk::store {
class IGameServicesSignIn;
}

// A store sign-in in one piece: the game services' access code signs in to the cloud identity, or a
// cloud session kept from an earlier run is used without the game services. A RuStore build, a cloud SDK
// that cannot be used, a failed or cancelled game-services sign-in and an unexpected error switch it off
// for the run; an empty access code and a failed identity sign-in are tried again by the next call.
class GooglePlayGamesAuthController final : public IStoreAuthenticationController {
 public:
  using Inject = engine::di::Deps<ICloudStateController, engine::di::Optional<IBuildProfileConfig>,
                                  sdk::store::IGameServicesSignIn, sdk::cloud::IAuth>;
  using Interfaces = engine::di::Implements<IStoreAuthenticationController>;
  GooglePlayGamesAuthController(std::shared_ptr<ICloudStateController> firebaseStateController,
                                std::shared_ptr<IBuildProfileConfig> buildProfile,
                                std::shared_ptr<sdk::store::IGameServicesSignIn> gameServices,
                                std::shared_ptr<sdk::cloud::IAuth> auth);

  std::string UserID() const override { return _userId; }
  std::string StoreUserID() const override { return _storeUserId; }
  bool IsSignedIn() const override { return _isSignedIn; }
  bool SignInUnavailable() const override { return playGamesDisabled; }
  engine::Task<> SignIn() override;

 private:
  std::shared_ptr<ICloudStateController> firebaseStateController;
  std::shared_ptr<IBuildProfileConfig> _buildProfile;
  std::shared_ptr<sdk::store::IGameServicesSignIn> _gameServices;
  std::shared_ptr<sdk::cloud::IAuth> _auth;
  std::string _userId;
  std::string _storeUserId;
  bool _isSignedIn = false;
  bool playGamesDisabled = false;
};
