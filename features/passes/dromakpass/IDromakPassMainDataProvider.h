#pragma once

#include "config/TypedConfigValues.h"
#include "features/passes/dromakpass/EDromakPassMainType.h"
#include "startup/foundation/Initializables.h"

// The pass main table's settings, read in the type asked for; absent or unconvertible values are logged
// and give the type's default.
class IDromakPassMainDataProvider : public IConfigDataProviderInitializer {
 public:
  template <class T>
  T GetValue(EDromakPassMainType mainType) const {
    return Values().template Get<T>(mainType);
  }
  virtual const TypedConfigValues<EDromakPassMainType>& Values() const = 0;
};
