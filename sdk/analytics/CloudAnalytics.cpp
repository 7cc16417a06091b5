/*
 * Records cloud analytics calls as journal lines and remembers the last consent and collection
 * flag. The setters of those two update the state under the mutex, release it and only then
 * append, so this lock is never held while the journal takes its own. Events and user properties
 * touch no state here and go straight to the journal.
 */
#include "sdk/analytics/CloudAnalytics.h"

namespace sdk::analytics {

const char* ConsentTypeName(ConsentType type) {
  switch (type) {
    case ConsentType::AnalyticsStorage:
      return "AnalyticsStorage";
    case ConsentType::AdStorage:
      return "AdStorage";
    case ConsentType::AdUserData:
      return "AdUserData";
    case ConsentType::AdPersonalization:
      return "AdPersonalization";
  }
  return "?";
}

const char* ConsentStatusName(ConsentStatus status) {
  return status == ConsentStatus::Granted ? "Granted" : "Denied";
}

// Parameters a=1 and a=2 become [["a",1],["a",2]]; an object would keep only one of them. The
// visit stores each value with its own JSON type, so an integer stays an integer.
nlohmann::json ParametersToJson(const std::vector<Parameter>& parameters) {
  // An array of pairs, not an object: duplicates and order must survive.
  auto out = nlohmann::json::array();
  for (const auto& p : parameters) {
    nlohmann::json value;
    std::visit([&](const auto& v) { value = v; }, p.Value);
    out.push_back(nlohmann::json::array({p.Name, value}));
  }
  return out;
}

LocalCloudAnalytics::LocalCloudAnalytics(std::shared_ptr<IAnalyticsJournal> journal)
    : journal_(std::move(journal)) {}

// Writes an empty "params" array, so both overloads give lines of the same shape.
void LocalCloudAnalytics::LogEvent(std::string_view name) {
  journal_->Append(kSdkName, "event", {{"name", std::string(name)}, {"params", nlohmann::json::array()}});
}

void LocalCloudAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  journal_->Append(kSdkName, "event",
                   {{"name", std::string(name)}, {"params", ParametersToJson(parameters)}});
}

void LocalCloudAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  journal_->Append(kSdkName, "user_property", {{"name", std::string(name)}, {"value", std::string(value)}});
}

// Merges into the remembered consent: types absent from this call keep their earlier status. The
// journal line lists only the types passed now.
void LocalCloudAnalytics::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
  nlohmann::json fields = nlohmann::json::object();
  {
    std::lock_guard lock(mutex_);
    for (const auto& [type, status] : consent) {
      consent_[type] = status;
      fields[ConsentTypeName(type)] = ConsentStatusName(status);
    }
  }
  journal_->Append(kSdkName, "consent", {{"consent", fields}});
}

// The flag is recorded only; events logged while it is false still reach the journal.
void LocalCloudAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  {
    std::lock_guard lock(mutex_);
    collectionEnabled_ = enabled;
  }
  journal_->Append(kSdkName, "collection_enabled", {{"enabled", enabled}});
}

std::map<ConsentType, ConsentStatus> LocalCloudAnalytics::Consent() const {
  std::lock_guard lock(mutex_);
  return consent_;
}

bool LocalCloudAnalytics::CollectionEnabled() const {
  std::lock_guard lock(mutex_);
  return collectionEnabled_;
}

}  // namespace sdk::analytics
