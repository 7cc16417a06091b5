/*
 * Asks the ads controller for its network on each call and converts the answer to the analytics
 * enumeration by number, so the value is not cached.
 */
#include "app/MediationInfoAdapter.h"

#include <utility>

#include "features/offers/IAdsController.h"

MediationInfoAdapter::MediationInfoAdapter(std::shared_ptr<IAdsController> ads) : _ads(std::move(ads)) {}

Analytics::Shared::EMediationSource MediationInfoAdapter::MediationSource() const {
  if (!_ads) return Analytics::Shared::EMediationSource::Undefined;
  // Both enumerations number the networks alike.
  return static_cast<Analytics::Shared::EMediationSource>(static_cast<std::int32_t>(_ads->MediationSource()));
}
