/*
 * Decides which social service the container hands out: the one over the SDK when that resolves
 * and reports itself available, else the dummy. The decision is made inside the binding's factory
 * method, and a standard exception on the way is logged and ends in the dummy.
 */
#include "platform/SocialService.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/di/Container.h"
#include "platform/MSocialSdk.h"
#include "sdk/social/SocialSdk.h"

SocialServiceSdk::SocialServiceSdk(std::shared_ptr<sdk::social::ISocialSdk> sdk) : _sdk(std::move(sdk)) {}

void SocialServiceSdk::Init() {
  MSocialSdk(_sdk).Init();
}

std::shared_ptr<ISocialService> SocialInstaller::ServiceFor(const std::shared_ptr<sdk::social::ISocialSdk>& sdk) {
  try {
    // A null SDK and an unavailable one both go on to the warning; an exception from Available()
    // reaches the handler below.
    if (sdk && sdk->Available()) return std::make_shared<SocialServiceSdk>(sdk);
    engine::Log::Warning(std::string("[SocialInstaller] Module ") + ModuleName + " is not loaded or type " +
                         ServiceTypeName + " is missing, using SocialServiceDummy");
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[SocialInstaller] Binding the social SDK failed, using SocialServiceDummy: ") +
                         e.what());
  }
  return std::make_shared<SocialServiceDummy>();
}

void SocialInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<ISocialService, IFacebookService>()
      .FromMethod([](engine::di::Container& c) -> std::shared_ptr<ISocialService> {
        std::shared_ptr<sdk::social::ISocialSdk> sdk;
        // The lookup needs its own guard, because it runs before ServiceFor and outside that
        // method's try block.
        try {
          sdk = c.TryResolve<sdk::social::ISocialSdk>();
        } catch (const std::exception& e) {
          engine::Log::Warning(
              std::string("[SocialInstaller] Binding the social SDK failed, using SocialServiceDummy: ") + e.what());
          return std::make_shared<SocialServiceDummy>();
        }
        return ServiceFor(sdk);
      })
      .AsSingle();
}
