#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/signin/PlatformAuthTypes.h"

class IBuildProfileConfig;
namespace sdk::store {
class IGameServicesSignIn;
}

// Signs in to the store's game services and hands back their server-side access code. A RuStore build
// never signs in; a failed or cancelled sign-in, or an unexpected error, switches it off for the run, while
// an empty access code is tried again on the next call.
class GooglePlayTokenProvider final : public IPlatformTokenProvider {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IBuildProfileConfig>, sdk::store::IGameServicesSignIn>;
  using Interfaces = engine::di::Implements<IPlatformTokenProvider>;
  GooglePlayTokenProvider(std::shared_ptr<IBuildProfileConfig> buildProfile,
                          std::shared_ptr<sdk::store::IGameServicesSignIn> gameServices);

  std::string PlatformName() const override { return "GooglePlay"; }
  engine::Task<std::shared_ptr<const PlatformAuthCredential>> AcquireAsync(
      const engine::CancellationToken& cancellation) override;

 private:
  std::shared_ptr<IBuildProfileConfig> _buildProfile;
  std::shared_ptr<sdk::store::IGameServicesSignIn> _gameServices;
  bool _playGamesDisabled = false;
};
