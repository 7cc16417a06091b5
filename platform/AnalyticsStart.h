#pragma once

#include <memory>

#include "engine/di/Deps.h"

namespace sdk::social {
class ISocialSdk;
}

// The social SDK's start.
class IFacebookService {
 public:
  virtual ~IFacebookService() = default;
  // Starts the SDK, or reports an app activation once it is started.
  virtual void Init() = 0;
};

// Least form until MSocialSdk exists. Starts the social SDK when it is there, else activates the app.
class SocialSdkStart final : public IFacebookService {
 public:
  using Inject = engine::di::Deps<sdk::social::ISocialSdk>;
  using Interfaces = engine::di::Implements<IFacebookService>;
  explicit SocialSdkStart(std::shared_ptr<sdk::social::ISocialSdk> social);
  void Init() override;

 private:
  std::shared_ptr<sdk::social::ISocialSdk> _social;
};
