/*
 * Starts the social SDK or reports an activation, and quietly does nothing when it is absent or
 * unavailable.
 */
#include "platform/AnalyticsStart.h"

#include "sdk/social/SocialSdk.h"

SocialSdkStart::SocialSdkStart(std::shared_ptr<sdk::social::ISocialSdk> social) : _social(std::move(social)) {}

void SocialSdkStart::Init() {
  if (!_social || !_social->Available()) return;
  if (_social->IsInitialized())
    _social->ActivateApp();
  else
    _social->Init([] {});
}
