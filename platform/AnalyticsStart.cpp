#include "platform/AnalyticsStart.h"

#include <map>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "sdk/analytics/CloudAnalytics.h"
#include "sdk/social/SocialSdk.h"

CloudAnalyticsStart::CloudAnalyticsStart(std::shared_ptr<sdk::analytics::ICloudAnalytics> analytics)
    : _analytics(std::move(analytics)) {}

engine::Task<> CloudAnalyticsStart::InitializeAll(bool isTester) {
  using sdk::analytics::ConsentStatus;
  using sdk::analytics::ConsentType;
  _analytics->SetConsent({{ConsentType::AnalyticsStorage, ConsentStatus::Granted},
                          {ConsentType::AdStorage, ConsentStatus::Granted},
                          {ConsentType::AdUserData, ConsentStatus::Granted},
                          {ConsentType::AdPersonalization, ConsentStatus::Granted}});
  _analytics->SetAnalyticsCollectionEnabled(true);
  engine::Log::Info(std::string("[CloudAnalyticsStart] Cloud analytics started, tester=") +
                    (isTester ? "True" : "False"));
  return engine::CompletedTask();
}

engine::Task<> CloudAnalyticsStart::SetupUserDetails(const std::string& userId) {
  _analytics->SetUserProperty("user_id", userId);
  return engine::CompletedTask();
}

SocialSdkStart::SocialSdkStart(std::shared_ptr<sdk::social::ISocialSdk> social) : _social(std::move(social)) {}

void SocialSdkStart::Init() {
  if (!_social || !_social->Available()) return;
  if (_social->IsInitialized())
    _social->ActivateApp();
  else
    _social->Init([] {});
}
