#pragma once

#include <string>

#include "config/ConfigValueConversion.h"
#include "config/EMiscType.h"
#include "startup/foundation/Initializables.h"

// Typed reads of the Misc table. Reads never fail toward the caller: a missing or unconvertible value is
// logged and gives T's default.
class IMiscInfoDataProvider : public IConfigDataProviderInitializer {
 public:
  template <class T>
  T GetValue(EMiscType type) const {
    const engine::Value* stored = GetValue(type);
    if (!stored) return T{};
    T result{};
    std::string error;
    if (ConfigValueConversion::TryConvert(*stored, result, error)) return result;
    LogConversionError(type, *stored, ConfigValueConversion::TypeName<T>(), error);
    return T{};
  }

  // The stored value; null, with the missing-value error, when the table had no row for it.
  virtual const engine::Value* GetValue(EMiscType type) const = 0;
  // Whether the table had a row for the member; false before the table was read.
  virtual bool HasValue(EMiscType type) const = 0;

 protected:
  static void LogConversionError(EMiscType type, const engine::Value& value, const std::string& typeName,
                                 const std::string& message);
};
