#pragma once

#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "platform/IAnalyticsController.h"

// A provider that sends nothing and writes each call to the send log with "[Editor - NOT SEND] ". Bound by
// no installer: a build without SDKs binds it in their place.
class DummyAnalyticsController final : public IAnalyticsController {
 public:
  using Interfaces = engine::di::Implements<IAnalyticsController>;
  static constexpr const char* Prefix = "[Editor - NOT SEND] ";

  bool LogEvent(const std::string& eventName) override;
  bool LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) override;
  bool LogCrashEvent(const std::string& message) override;
  bool LogPublisherEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                         bool force) override;
  bool LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override;
  bool LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                bool isSandbox) override;
  bool LogPurchase(const Analytics::Data::PurchaseIAPDetails& purchaseDetails) override;
};
