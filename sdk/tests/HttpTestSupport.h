#pragma once

#include <functional>

#include "tests/support/Harness.h"

namespace sdk_http_tests {

// Real exchanges run on the network thread in real time while the frames run on the virtual clock, so
// frames are pumped until `pred` holds, within a wall-clock cap.
inline bool PumpUntil(testing_support::Harness& h, const std::function<bool()>& pred,
                      double capSeconds = 3.0) {
  return h.PumpRealTime(pred, capSeconds);
}

// Pumps frames for `seconds` of real time.
inline void PumpFor(testing_support::Harness& h, double seconds) {
  PumpUntil(
      h, [] { return false; }, seconds);
}

}  // namespace sdk_http_tests
