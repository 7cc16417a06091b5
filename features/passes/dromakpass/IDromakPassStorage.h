#pragma once

#include <cstdint>
#include <string>

// The Dromak pass's own save. Every setter writes, also an unchanged value.
class IDromakPassStorage {
 public:
  virtual ~IDromakPassStorage() = default;
  virtual bool HasPassPlus() const = 0;
  virtual void SetHasPassPlus(bool value) = 0;
  virtual std::int32_t InfiniteRewardsClaimed() const = 0;
  virtual void SetInfiniteRewardsClaimed(std::int32_t value) = 0;
  // Empty text, never absent.
  virtual std::string LastSeasonEventId() const = 0;
  virtual void SetLastSeasonEventId(const std::string& value) = 0;
  virtual bool WasButtonTooltipShown() const = 0;
  virtual void SetWasButtonTooltipShown(bool value) = 0;
  virtual bool WasButtonFirstShown() const = 0;
  virtual void SetWasButtonFirstShown(bool value) = 0;
};
