#pragma once

#include <cstdint>

// What the analytics SDKs read of the build and its configuration.
class IAnalyticsBuildConfig {
 public:
  virtual ~IAnalyticsBuildConfig() = default;
  virtual bool IsDebug() const = 0;
  virtual std::int32_t BundleCode() const = 0;
  virtual bool IsProdEnvironment() const = 0;
  virtual bool IsBrasswickVariant() const = 0;
  virtual bool IsRuStore() const = 0;
  virtual std::int32_t SessionTimeout() const = 0;
  virtual bool IsNewInstall() const = 0;
};
