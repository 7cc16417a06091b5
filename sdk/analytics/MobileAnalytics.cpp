/*
 * Writes each reporting call as one journal line: the SDK name, a line name and the call's fields
 * as JSON. Only Activate keeps state; it stores a redacted copy of the configuration under the
 * mutex, and IsActivated and ReceivedConfig read it back. The reporting methods do not look at
 * that state, so they write their lines before activation too.
 */
#include "sdk/analytics/MobileAnalytics.h"

#include "sdk/core/Redact.h"

namespace sdk::analytics {

namespace {
const char* AdTypeName(MetricsAdRevenue::AdType t) {
  switch (t) {
    case MetricsAdRevenue::AdType::Banner:
      return "Banner";
    case MetricsAdRevenue::AdType::Interstitial:
      return "Interstitial";
    case MetricsAdRevenue::AdType::Rewarded:
      return "Rewarded";
    case MetricsAdRevenue::AdType::Native:
      return "Native";
    case MetricsAdRevenue::AdType::Other:
      return "Other";
  }
  // Reached only by a value outside the enum, such as a cast integer, which is then reported like
  // Other.
  return "Other";
}
}  // namespace

LocalMobileAnalytics::LocalMobileAnalytics(std::shared_ptr<IAnalyticsJournal> journal)
    : journal_(std::move(journal)) {}

void LocalMobileAnalytics::Activate(const MetricsConfig& config) {
  // A refusal leaves config_ as it was and journals nothing, so an earlier accepted activation
  // stays in force.
  if (config.apiKey.empty()) {
    log_.WarningOnce("apiKey", "activation refused: no api key");
    return;
  }
  MetricsConfig kept = config;
  // From here on only `kept` is used, so the plain key reaches neither config_ nor the journal.
  kept.apiKey = Redact(config.apiKey);
  {
    // The lock covers just the assignment; the journal line is built from the local copy, so
    // Append runs without mutex_ held.
    std::lock_guard lock(mutex_);
    config_ = kept;
  }
  journal_->Append(kSdkName, "activate",
                   {{"apiKey", kept.apiKey},
                    {"appVersion", kept.appVersion},
                    {"logs", kept.logs},
                    {"userProfileId", kept.userProfileId},
                    {"firstActivationAsUpdate", kept.firstActivationAsUpdate},
                    {"appBuildNumber", kept.appBuildNumber},
                    {"revenueAutoTracking", kept.revenueAutoTracking},
                    {"locationTracking", kept.locationTracking},
                    {"crashReporting", kept.crashReporting}});
}

bool LocalMobileAnalytics::IsActivated() const {
  std::lock_guard lock(mutex_);
  return config_.has_value();
}

std::optional<MetricsConfig> LocalMobileAnalytics::ReceivedConfig() const {
  std::lock_guard lock(mutex_);
  return config_;
}

void LocalMobileAnalytics::SetUserProfileId(const std::string& id) {
  journal_->Append(kSdkName, "user_profile_id", {{"id", id}});
}

// The JSON text goes in as a string and is not parsed, so malformed text is journaled as it came.
void LocalMobileAnalytics::ReportExternalAttribution(const ExternalAttribution& record) {
  journal_->Append(
      kSdkName, "external_attribution",
      {{"source",
        record.source == ExternalAttribution::Source::FirstAttribution ? "attribution1" : "attribution2"},
       {"json", record.json}});
}

void LocalMobileAnalytics::ReportAdRevenue(const MetricsAdRevenue& r) {
  journal_->Append(kSdkName, "ad_revenue",
                   {{"revenue", r.revenue},
                    {"currency", r.currency},
                    {"adNetwork", r.adNetwork},
                    {"adUnitId", r.adUnitId},
                    {"placement", r.placement},
                    {"precision", r.precision},
                    {"adType", AdTypeName(r.adType)}});
}

void LocalMobileAnalytics::ReportError(const std::string& groupId, const std::string& message) {
  journal_->Append(kSdkName, "error", {{"groupId", groupId}, {"message", message}});
}

void LocalMobileAnalytics::ReportEvent(const std::string& name, const std::string& jsonText) {
  journal_->Append(kSdkName, "event", {{"name", name}, {"json", jsonText}});
}

void LocalMobileAnalytics::SendEventsBuffer() {
  // No events are held in this class, as each was journaled when reported; this leaves only a
  // marker line.
  journal_->Append(kSdkName, "send_buffer", {{"force", true}});
}

}  // namespace sdk::analytics
