#pragma once

#include <string>
#include <vector>

// The premium texts of the premium pack popup and the profile's premium panel.
class IPremiumLocalizationProvider {
 public:
  virtual ~IPremiumLocalizationProvider() = default;
  // The pack's price line: its days, renewing or not.
  virtual std::string GetSubscriptionTextByType() = 0;
  // The caption over the time left: the next payment for a renewing subscription, else the time left.
  virtual std::string GetNextPaymentStr() = 0;
  // The end of active premium as a short local date (a renewing subscription's renewal day); empty when
  // premium is not active.
  virtual std::string GetPremiumEndDate() = 0;
  // The four perk lines in display order.
  virtual std::vector<std::string> GetPremiumContetnt() = 0;
};
