#pragma once

#include <string>

#include "content/cdn/ECdnProvider.h"
#include "engine/task/TaskFwd.h"

// The content network in force and its switching.
class ICdnRouteResolver {
 public:
  virtual ~ICdnRouteResolver() = default;
  virtual ECdnProvider CurrentProvider() const = 0;
  // The one-letter code of the current network shown beside download sizes; "?" when no provider object
  // is registered for it.
  virtual std::string CurrentProviderDisplayCode() const { return "?"; }
  // The first call starts the one resolution of the process; every call awaits that same one.
  virtual engine::Task<> ResolveAsync() = 0;
  // After a failed load: moves to the next network for the rest of the run and answers the one in force.
  virtual ECdnProvider SwitchToNextProvider() = 0;
};
