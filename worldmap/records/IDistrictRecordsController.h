#pragma once

#include <cstdint>

// What every controller of per-district records answers first. While subscribed for a district, the
// controller credits the play events of its kind to that district's record, whatever district is current
// when they arrive; the district switch moves it from one district to the next.
class IDistrictRecordsController {
 public:
  virtual ~IDistrictRecordsController() = default;
  // Creates the district's record when it has none, then starts listening for it.
  virtual void SubscribeOnEvents(std::int32_t districtIndex) = 0;
  // Stops listening; needs no record, so a model replaced meanwhile still leaves no stray subscription.
  virtual void UnSubscribeFromEvents(std::int32_t districtIndex) = 0;
  virtual bool ContainsData(std::int32_t districtIndex) = 0;
  virtual void CreateData(std::int32_t districtIndex) = 0;
};
