#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "platform/IAnalyticsController.h"
#include "platform/IAnalyticsDebugSettings.h"
#include "platform/IAttributionStateController.h"

namespace sdk::analytics {
class ICloudAnalytics;
}

// Least form until AnalyticsDebugSettingsAdapter exists. Sandbox events are never allowed.
class SandboxEventsOff final : public IAnalyticsDebugSettings {
 public:
  using Interfaces = engine::di::Implements<IAnalyticsDebugSettings>;
  bool AllowSandboxEvents() const override { return false; }
};

// Least form until CloudAnalyticsController exists. Sends the game's events to the cloud analytics: integers
// as 64-bit integers, reals as doubles, texts as they are, null as "NULL", booleans as "True" or "False",
// enumeration members by name, anything else as its invariant text. Every other channel answers false.
class CloudEventsAnalytics final : public IAnalyticsController {
 public:
  using Inject = engine::di::Deps<sdk::analytics::ICloudAnalytics>;
  using Interfaces = engine::di::Implements<IAnalyticsController>;
  explicit CloudEventsAnalytics(std::shared_ptr<sdk::analytics::ICloudAnalytics> analytics);

  bool LogEvent(const std::string& eventName) override;
  bool LogAdImpression(const Analytics::Shared::AdDetailsData*) override { return false; }
  bool LogCrashEvent(const std::string&) override { return false; }
  bool LogPublisherEvent(const std::string&, const std::vector<AnalyticsParameter>&, bool) override { return false; }
  bool LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override;
  bool LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                bool isSandbox) override;
  bool LogPurchase(const Analytics::Data::PurchaseIAPDetails&) override { return false; }

 private:
  std::shared_ptr<sdk::analytics::ICloudAnalytics> _analytics;
};

// Least form until AttributionStateController exists. No first attribution SDK: its device id is empty and
// it never reports a permission answer.
class NoAttributionState final : public IAttributionStateController {
 public:
  using Interfaces = engine::di::Implements<IAttributionStateController>;
  engine::Event<const std::string&>& OnIdfaResponse() override { return _onIdfaResponse; }
  std::string GetAttributionDeviceId() override { return {}; }

 private:
  engine::Event<const std::string&> _onIdfaResponse;
};
