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

// One analytics provider: the calls of the dispatcher put into one SDK's terms. Each answers true when the
// provider sent or accepted the call, false when it ignores that channel or could not send. A provider may
// throw; the dispatcher reports it and goes on with the next provider.
class IAnalyticsController {
 public:
  virtual ~IAnalyticsController() = default;
  virtual bool LogEvent(const std::string& eventName) = 0;
  virtual bool LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) = 0;
  virtual bool LogCrashEvent(const std::string& message) = 0;
  virtual bool LogPublisherEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                                 bool force) = 0;
  virtual bool LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual bool LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                        bool isSandbox) = 0;
  virtual bool LogPurchase(const Analytics::Data::PurchaseIAPDetails& purchaseDetails) = 0;
};
