#pragma once

#include <cstdint>

#include "features/offers/EAdTarget.h"

// How many ads of one target may be watched: `currentAds` now, out of `availableAds` at most.
struct AdPermitionStatus {
  std::int32_t availableAds = 0;
  std::int32_t currentAds = 0;
};

// The ad permissions of each target, spent by watched ads and refilled over time. Ask HasPermission first,
// UsePermission only when it said yes, and RefundPermission once for each used view whose ad then failed.
class IAdPermissionController {
 public:
  virtual ~IAdPermissionController() = default;
  // A view may be shown now: one is left and the day's cap is not reached.
  virtual bool HasPermission(EAdTarget target) = 0;
  // Books one view.
  virtual void UsePermission(EAdTarget target) = 0;
  // Gives one booked view back.
  virtual void RefundPermission(EAdTarget target) = 0;
  // Full count, no views today, the clock restarted.
  virtual void ResetPermission(EAdTarget target) = 0;
  virtual void SetWatched(EAdTarget target, std::int32_t amount) = 0;
  virtual void SetAvailable(EAdTarget target, std::int32_t amount) = 0;
  // The stored count, without refilling it, out of the target's maximum.
  virtual AdPermitionStatus GetPermissionStatus(EAdTarget target) = 0;
};
