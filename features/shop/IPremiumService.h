#pragma once

// The premium entitlement.
class IPremiumService {
 public:
  virtual ~IPremiumService() = default;
  // Premium has an end date later than the current game time.
  virtual bool IsActive() const = 0;
};
