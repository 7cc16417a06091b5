#pragma once

#include "features/streetking/StreetKingEventParamsData.h"

// The league's settings: the first StreetKingEventParams row.
class IStreetKingEventParamsProvider {
 public:
  virtual ~IStreetKingEventParamsProvider() = default;
  virtual const StreetKingEventParamsData& GetParams() const = 0;
};
