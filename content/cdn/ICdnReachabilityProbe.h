#pragma once

#include "content/cdn/ECdnProvider.h"
#include "engine/task/TaskFwd.h"

// Whether a content network answers at all.
class ICdnReachabilityProbe {
 public:
  virtual ~ICdnReachabilityProbe() = default;
  virtual engine::Task<bool> IsReachableAsync(ECdnProvider provider) = 0;
};
