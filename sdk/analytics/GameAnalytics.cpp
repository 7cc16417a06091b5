/*
 * Records game analytics calls as journal lines and reads the key pairs they are set up with.
 * FromSettings collects one pair per platform, and Initialize looks for the pair of the platform
 * given to the constructor, setting the flag only if both keys are present. The other methods do
 * not consult that flag, so their lines are written before or without a successful Initialize too.
 */
#include "sdk/analytics/GameAnalytics.h"

#include "sdk/core/Redact.h"
#include "sdk/core/SdkSettings.h"

namespace sdk::analytics {

namespace {
// Indexed by the value of ErrorSeverity, so the names must stay in the order of that enum and grow
// with it.
constexpr const char* kSeverities[] = {"Undefined", "Debug", "Info", "Warning", "Error", "Critical"};
}

GameAnalyticsSettings GameAnalyticsSettings::FromSettings(const SdkSettings& settings) {
  GameAnalyticsSettings out;
  const nlohmann::json* section = settings.Find("analytics.gamestats");
  // A missing or malformed section gives an empty list, not an error; Initialize then refuses for
  // want of keys.
  if (!section || !section->is_object()) return out;
  for (auto it = section->begin(); it != section->end(); ++it) {
    // Entries that are not objects are skipped. A missing key becomes an empty string: {"p":
    // {"gameKey": "k"}} gives platform "p" with an empty secret key, which Initialize later
    // refuses.
    if (!it.value().is_object()) continue;
    out.platforms.push_back(
        {it.key(), it.value().value("gameKey", std::string()), it.value().value("secretKey", std::string())});
  }
  return out;
}

LocalGameAnalytics::LocalGameAnalytics(std::shared_ptr<IAnalyticsJournal> journal,
                                       GameAnalyticsSettings settings, std::string platformName)
    : journal_(std::move(journal)), settings_(std::move(settings)), platform_(std::move(platformName)) {}

void LocalGameAnalytics::Initialize() {
  // Points into `settings_`, which is not changed after construction. With two entries of the same
  // name the last one wins, as the loop does not stop at a match.
  const GameAnalyticsSettings::Platform* keys = nullptr;
  for (const auto& p : settings_.platforms)
    if (p.name == platform_) keys = &p;
  if (!keys || keys->gameKey.empty() || keys->secretKey.empty()) {
    log_.WarningOnce("keys", "no game key or secret key for " + platform_ + "; not initialised");
    return;
  }
  {
    // The lock covers the flag alone and is released before the journal is called.
    std::lock_guard lock(mutex_);
    initialized_ = true;
  }
  journal_->Append(
      kSdkName, "initialize",
      {{"platform", platform_}, {"gameKey", Redact(keys->gameKey)}, {"secretKey", Redact(keys->secretKey)}});
}

bool LocalGameAnalytics::IsInitializeCalled() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

void LocalGameAnalytics::SetExternalUserId(const std::string& id) {
  journal_->Append(kSdkName, "external_user_id", {{"id", id}});
}

void LocalGameAnalytics::ImpressionFromMediation(const std::string& mediationSdkVersion,
                                                 const std::string& json) {
  journal_->Append(kSdkName, "impression", {{"mediationSdkVersion", mediationSdkVersion}, {"json", json}});
}

// Warning has the value 3 and so picks "Warning". A value outside the enum would read past the
// table.
void LocalGameAnalytics::ErrorEvent(ErrorSeverity severity, const std::string& message) {
  journal_->Append(kSdkName, "error",
                   {{"severity", kSeverities[static_cast<int>(severity)]}, {"message", message}});
}

// Starts from an explicit object, so an event without custom fields is written with {} and not
// null.
void LocalGameAnalytics::DesignEvent(const std::string& eventId,
                                     const std::map<std::string, std::string>& customFields) {
  auto fields = nlohmann::json::object();
  for (const auto& [k, v] : customFields) fields[k] = v;
  journal_->Append(kSdkName, "design", {{"id", eventId}, {"customFields", fields}});
}

void LocalGameAnalytics::BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                       const std::string& itemId, const std::string& cartType) {
  journal_->Append(kSdkName, "business",
                   {{"currency", currency},
                    {"amount", amount},
                    {"itemType", itemType},
                    {"itemId", itemId},
                    {"cartType", cartType}});
}

}  // namespace sdk::analytics
