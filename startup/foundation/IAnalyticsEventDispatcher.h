#pragma once

#include <string>
#include <vector>

#include "startup/foundation/AnalyticsParameter.h"

namespace Analytics::Shared {
struct AdDetailsData;
}
namespace Analytics::Data {
struct PurchaseIAPDetails;
}

// Where analytics events go: the start-up black box replays its trail through it, and every feature
// reports its facts to it. Implemented by the dispatcher in platform/, which hands each call to every
// analytics provider once the player's consents are applied. No call throws to its caller.
class IAnalyticsEventDispatcher {
 public:
  virtual ~IAnalyticsEventDispatcher() = default;
  virtual void LogEvent(const std::string& eventName) = 0;
  // A null record is passed on as null; whether a provider takes it is its own matter.
  virtual void LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) = 0;
  // A non-fatal error report.
  virtual void LogCrashEvent(const std::string& message) = 0;
  // An event for the publishing partner; `force` asks for its buffered events to be sent at once.
  virtual void LogMorrelEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                              bool force) = 0;
  virtual void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) = 0;
  // A sandbox event (a store's test purchase) is dropped unless the developer switch allows them.
  virtual void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                        bool isSandbox) = 0;
  virtual void LogPurchase(const Analytics::Data::PurchaseIAPDetails& purchaseData) = 0;
  // The player's consents are applied and the SDKs started: events held back until now go out.
  virtual void NotifyConsentsApplied() = 0;
};
