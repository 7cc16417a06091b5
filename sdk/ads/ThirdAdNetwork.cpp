/*
 * Guards the start message with a flag, so repeated calls stay silent.
 */
#include "sdk/ads/ThirdAdNetwork.h"

namespace sdk::ads {

void LocalThirdAdNetwork::Initialize() {
  if (logged_) return;
  logged_ = true;
  log_.Info("initialized (nothing to start on this platform)");
}

}  // namespace sdk::ads
