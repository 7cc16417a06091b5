/*
 * Declares an analytics interface, an implementation that writes to a journal, and a variant of it
 * over an in-memory journal. Callers fill a plain struct or pass strings through IMobileAnalytics,
 * and LocalMobileAnalytics turns them into journal lines. FakeMobileAnalytics inherits that
 * behaviour unchanged and adds access to the journal, so the lines can be read back.
 */
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/core/SdkLog.h"

namespace sdk::analytics {

struct MetricsConfig {
  // Must not be empty, or Activate refuses the whole configuration.
  std::string apiKey;
  std::string appVersion;
  bool logs = false;
  std::string userProfileId;
  bool firstActivationAsUpdate = false;
  int appBuildNumber = 0;
  bool revenueAutoTracking = false;
  bool locationTracking = false;
  bool crashReporting = false;
};

// An attribution handed over from one of the attribution SDKs, as its JSON.
struct ExternalAttribution {
  enum class Source { FirstAttribution, SecondAttribution };
  Source source = Source::FirstAttribution;
  std::string json;
};

struct MetricsAdRevenue {
  enum class AdType { Banner, Interstitial, Rewarded, Native, Other };
  double revenue = 0;
  std::string currency;
  std::string adNetwork;
  std::string adUnitId;
  std::string placement;
  std::string precision;
  // A report that leaves this unset is journaled as "Other".
  AdType adType = AdType::Other;
};

class IMobileAnalytics {
 public:
  virtual ~IMobileAnalytics() = default;
  virtual void Activate(const MetricsConfig& config) = 0;
  virtual bool IsActivated() const = 0;
  virtual void SetUserProfileId(const std::string& id) = 0;
  virtual void ReportExternalAttribution(const ExternalAttribution& record) = 0;
  virtual void ReportAdRevenue(const MetricsAdRevenue& revenue) = 0;
  virtual void ReportError(const std::string& groupId, const std::string& message) = 0;
  virtual void ReportEvent(const std::string& name, const std::string& jsonText) = 0;
  // Sends what is buffered now.
  virtual void SendEventsBuffer() = 0;
};

// Journal lines under "metrics"; an activation without an api key is refused with one warning.
class LocalMobileAnalytics : public IMobileAnalytics {
 public:
  static constexpr const char* kSdkName = "metrics";

  // `journal` must not be null: the methods call through it without a check.
  explicit LocalMobileAnalytics(std::shared_ptr<IAnalyticsJournal> journal);

  void Activate(const MetricsConfig& config) override;
  bool IsActivated() const override;
  void SetUserProfileId(const std::string& id) override;
  void ReportExternalAttribution(const ExternalAttribution& record) override;
  void ReportAdRevenue(const MetricsAdRevenue& revenue) override;
  void ReportError(const std::string& groupId, const std::string& message) override;
  void ReportEvent(const std::string& name, const std::string& jsonText) override;
  void SendEventsBuffer() override;

  // The configuration as received, the key redacted.
  std::optional<MetricsConfig> ReceivedConfig() const;

 private:
  std::shared_ptr<IAnalyticsJournal> journal_;
  SdkLog log_{"Metrics"};
  // Guards config_ alone; mutable so that the const readers can lock it.
  mutable std::mutex mutex_;
  // Empty until the first accepted Activate and replaced whole by each later one. Nothing resets
  // it, so IsActivated does not go back to false.
  std::optional<MetricsConfig> config_;
};

class FakeMobileAnalytics final : public LocalMobileAnalytics {
 public:
  FakeMobileAnalytics() : FakeMobileAnalytics(std::make_shared<MemoryAnalyticsJournal>()) {}
  // The base is built first and gets a copy of the pointer; only then does the member take the
  // argument by move. Both end up sharing one journal.
  explicit FakeMobileAnalytics(std::shared_ptr<MemoryAnalyticsJournal> journal)
      : LocalMobileAnalytics(journal), journal_(std::move(journal)) {}
  MemoryAnalyticsJournal& Journal() { return *journal_; }

 private:
  // The base's pointer is private and typed as the interface; this one keeps the concrete type
  // that Journal() returns.
  std::shared_ptr<MemoryAnalyticsJournal> journal_;
};

}  // namespace sdk::analytics
