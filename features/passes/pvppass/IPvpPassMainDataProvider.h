#pragma once

#include "config/TypedConfigValues.h"
#include "features/passes/pvppass/EPvpPassMainType.h"
#include "startup/foundation/Initializables.h"

// The PvP pass main table's settings, read in the type asked for; absent or unconvertible values are logged
// and give the type's default.
class IPvpPassMainDataProvider : public IConfigDataProviderInitializer {
 public:
  template <class T>
  T GetValue(EPvpPassMainType key) const {
    return Values().template Get<T>(key);
  }
  virtual const TypedConfigValues<EPvpPassMainType>& Values() const = 0;
};
