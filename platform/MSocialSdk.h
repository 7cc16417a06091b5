#pragma once

#include <memory>

namespace sdk::social {
class ISocialSdk;
}

// Starts the social network SDK and reports the app's activation to it; after its own start it turns the
// SDK's automatic initialisation off, so the SDK starts only through this call. Failures are logged.
class MSocialSdk {
 public:
  explicit MSocialSdk(std::shared_ptr<sdk::social::ISocialSdk> sdk);
  // An SDK already started only hears the activation.
  void Init();

 private:
  static void TurnAutoInitOff(sdk::social::ISocialSdk& sdk);
  std::shared_ptr<sdk::social::ISocialSdk> _sdk;
};
