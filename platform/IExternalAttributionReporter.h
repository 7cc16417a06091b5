#pragma once

#include <optional>
#include <string>

// What the second attribution SDK reports of the install's attribution.
struct TrackerAttributionData {
  std::optional<std::string> TrackerName{};
  std::optional<std::string> Network{};
  std::optional<std::string> Campaign{};
  std::optional<std::string> Adgroup{};
  std::optional<std::string> Creative{};
};

// Receives the results of the attribution SDKs.
class IExternalAttributionReporter {
 public:
  virtual ~IExternalAttributionReporter() = default;
  // The first attribution SDK's conversion data, as JSON.
  virtual void ReportAttributionConversion(const std::string& conversionJson) = 0;
  virtual void ReportTrackerAttribution(const TrackerAttributionData& attribution) = 0;
};
