/*
 * Reports the app's activation to the social SDK, starting the SDK first when needed and then
 * reporting from the completion callback.
 */
#include "platform/MSocialSdk.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "sdk/social/SocialSdk.h"

MSocialSdk::MSocialSdk(std::shared_ptr<sdk::social::ISocialSdk> sdk) : _sdk(std::move(sdk)) {}

void MSocialSdk::Init() {
  if (!_sdk) return;
  if (_sdk->IsInitialized()) {
    _sdk->ActivateApp();
    return;
  }
  // The callback holds its own shared pointer instead of this, so it does not depend on this
  // object's lifetime.
  _sdk->Init([sdk = _sdk] {
    if (!sdk->IsInitialized()) {
      engine::Log::Info("[MSocialSdk]: Failed to initialize the social SDK");
      return;
    }
    sdk->ActivateApp();
    TurnAutoInitOff(*sdk);
  });
}

void MSocialSdk::TurnAutoInitOff(sdk::social::ISocialSdk& sdk) {
  try {
    sdk.SetAutoInitEnabled(false);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[MSocialSdk]: Failed to reset the auto-init flag: ") + e.what());
  }
}
