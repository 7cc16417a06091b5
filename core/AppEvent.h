#pragma once

#include <cstdint>

// Base of every event published on the MEvent bus. Abstract, so that subscribing to the base itself is
// the mistake it is: the bus delivers by exact run-time class and never to a base.
class AppEvent {
 public:
  AppEvent() = default;
  virtual ~AppEvent() = 0;

  // A family of events hides this with true when one failing subscriber must not cost the others the
  // event nor fail the publisher: the bus then logs the failure and goes on to the next subscriber.
  static constexpr bool isolatesListeners = false;

  // Groups event classes for MEvent::ClearWithTag; the base answers a value nothing sets, so 0.
  virtual std::int32_t tag() const { return _tag; }

 private:
  std::int32_t _tag = 0;
};

inline AppEvent::~AppEvent() = default;
