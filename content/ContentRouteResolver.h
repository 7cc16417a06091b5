#pragma once

#include <cstdint>
#include <string>

#include "engine/Enum.h"
#include "engine/task/TaskFwd.h"

DROMAK_ENUM(ECdnProvider, std::int32_t, Default = 0)

// Chooses the content delivery route for this device.
class ICdnRouteResolver {
 public:
  virtual ~ICdnRouteResolver() = default;
  virtual ECdnProvider CurrentProvider() const = 0;
  // Picks the route for the device's country and applies it; on failure logs and keeps the previous route.
  virtual engine::Task<> ResolveAsync() = 0;
  virtual ECdnProvider SwitchToNextProvider() = 0;
  // A short text naming the route in use, shown beside a download's amount.
  virtual std::string CurrentProviderDisplayCode() const { return engine::Enum::ToString(CurrentProvider()); }
};

// Least form until GeoCdnRouteResolver exists. Content routing is off, so the one default route stays and
// resolving has nothing to choose.
class ContentRouteResolver : public ICdnRouteResolver {
 public:
  ECdnProvider CurrentProvider() const override { return _current; }
  engine::Task<> ResolveAsync() override;
  // Routing is disabled: the current provider is answered unchanged.
  ECdnProvider SwitchToNextProvider() override { return _current; }
  // Least form until GeoCdnRouteResolver exists. The one route is the content the build carries.
  std::string CurrentProviderDisplayCode() const override { return "local"; }

 private:
  ECdnProvider _current = ECdnProvider::Default;
};
