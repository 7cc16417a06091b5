#pragma once

#include <string>
#include <vector>

// Which store products are premium.
class IPremiumSkuCatalog {
 public:
  virtual ~IPremiumSkuCatalog() = default;
  virtual bool IsPremiumSku(const std::string& sku) const = 0;
  // The shop's premium pack products, in table order, without repeats.
  virtual std::vector<std::string> AllPremiumSkus() const = 0;
};
