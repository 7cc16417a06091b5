#pragma once

#include <string>
#include <vector>

// The orders whose goods were handed out, by the store's order id, so a store that reports an order
// again does not grant it twice. The newest 50 are kept; the payment channel is told each granted order
// right after it is marked, so an older one does not come back.
class IGrantedPurchasesStorage {
 public:
  virtual ~IGrantedPurchasesStorage() = default;
  // Empty while no save is loaded.
  virtual const std::vector<std::string>& Keys() const = 0;
  // False for an empty key or while no save is loaded.
  virtual bool IsGranted(const std::string& key) const = 0;
  // Nothing for an empty key or one already marked; refused with an error while no save is loaded.
  virtual void MarkGranted(const std::string& key) = 0;
  virtual void Unmark(const std::string& key) = 0;
};
