#pragma once

#include <memory>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// The developer switch of payment analytics: while it is on, sandbox purchases and sandbox events reach the
// providers. Off at the start of every run and never stored. Constructing an instance registers the four
// commands with the debug console, when the build has one.
class AnalyticsCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  explicit AnalyticsCheats(std::shared_ptr<engine::console::DebugConsole> console);

  static bool IsPaymentAnalyticsEnabled() { return _paymentAnalyticsEnabled; }

  // "install_id".
  static void Cmd_AnalyticsTest();
  // "p_analytics_on".
  static void Cmd_EnablePaymentAnalytics();
  // "p_analytics_off".
  static void Cmd_DisablePaymentAnalytics();
  // "p_analytics_status".
  static void Cmd_GetPaymentAnalyticsStatus();

  struct Testing {
    static void SetPaymentAnalyticsEnabled(bool enabled) { _paymentAnalyticsEnabled = enabled; }
  };

 private:
  static inline bool _paymentAnalyticsEnabled = false;
};
