/*
 * Gives rewarded ads their mechanic's name as placement, and other formats none.
 */
#include "platform/AnalyticsDetails.h"

namespace Analytics::Shared {

std::optional<std::string> AdDetailsData::RewardedPlacement() const {
  // The leading :: reaches the enum type, which the member of the same name hides here.
  if (EAdFormat != ::EAdFormat::Rewarded) return std::nullopt;
  return engine::Enum::ToString(MechanicName);
}

}  // namespace Analytics::Shared
