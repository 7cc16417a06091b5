#pragma once

#include <cstdint>
#include <string_view>

#include "engine/rx/Observable.h"

// The piggy bank's savings: the milestone announcements of the current piggy bank and how full any offer is.
class IPiggyBankAccumulatorController {
 public:
  virtual ~IPiggyBankAccumulatorController() = default;
  // One item each time a gain carries the current piggy bank from below its first milestone to it or more.
  virtual engine::rx::Observable<engine::rx::Unit> OnMilestone1Reached() const = 0;
  // One item each time a gain fills the current piggy bank.
  virtual engine::rx::Observable<engine::rx::Unit> OnMilestone2Reached() const = 0;
  // A current piggy bank exists and holds at least its first (last) milestone; bought or not.
  virtual bool IsFirstMilestoneReached() const = 0;
  virtual bool IsLastMilestoneReached() const = 0;
  // 0 below the first milestone (also for an unknown offer), 1 from the first, 2 from the second.
  virtual std::int32_t GetMilestoneState(std::string_view offerId) const = 0;
};
