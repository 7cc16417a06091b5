#pragma once

// The developer switches the analytics read.
class IAnalyticsDebugSettings {
 public:
  virtual ~IAnalyticsDebugSettings() = default;
  // Whether sandbox purchases and sandbox events reach the providers.
  virtual bool AllowSandboxEvents() const = 0;
};
