#pragma once

#include <cstdint>
#include <string>

// The taxi's saved state per district. A district without an entry has its tip unshown and its row's
// `Limit` of rides; every change queues a save.
class ITaxiStorage {
 public:
  virtual ~ITaxiStorage() = default;
  // Of the current district; false when it has no entry.
  virtual bool IsTaxiTipShowed() const = 0;
  virtual void MarkTipShowed() = 0;
  virtual bool HasEntry(std::int32_t districtIndex) const = 0;
  virtual std::int32_t GetRidesLeft(std::int32_t districtIndex) const = 0;
  virtual void SetRidesLeft(std::int32_t districtIndex, std::int32_t rides) = 0;
  // Empty when none was made.
  virtual std::string GetRecoveryKey(std::int32_t districtIndex) const = 0;
  virtual void SetRecoveryKey(std::int32_t districtIndex, const std::string& key) = 0;
};
