#pragma once

#include <utility>

#include "engine/rx/Disposable.h"

namespace piggy_bank {

// Ends a held subscription, if any, and forgets it.
inline void EndSubscription(engine::rx::Disposable& subscription) {
  if (auto held = std::exchange(subscription, nullptr)) held->Dispose();
}

}  // namespace piggy_bank
