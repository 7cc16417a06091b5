#include "sdk/SdkInstaller.h"

#include <memory>

#include "engine/Application.h"
#include "engine/di/Container.h"
#include "sdk/ads/FirstMediationSdk.h"
#include "sdk/ads/SecondMediationSdk.h"
#include "sdk/ads/ThirdAdNetwork.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/analytics/CloudAnalytics.h"
#include "sdk/analytics/FirstAttributionSdk.h"
#include "sdk/analytics/GameAnalytics.h"
#include "sdk/analytics/MobileAnalytics.h"
#include "sdk/analytics/PlatformSharedPrefs.h"
#include "sdk/analytics/SecondAttributionSdk.h"
#include "sdk/cloud/CloudApp.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/Functions.h"
#include "sdk/cloud/Identity.h"
#include "sdk/core/LocalKnobs.h"
#include "sdk/cloud/RemoteConfig.h"
#include "sdk/cloud/Storage.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/haptics/Haptics.h"
#include "sdk/http/LocalHttpClient.h"
#include "sdk/notifications/LocalNotifications.h"
#include "sdk/social/SocialSdk.h"
#include "sdk/store/GameCenterProfile.h"
#include "sdk/store/GameServicesSignIn.h"
#include "sdk/store/PaymentChannel.h"
#include "sdk/store/ReviewFlow.h"
#include "sdk/web/Page.h"
#include "sdk/web/QuvixWebGLLib.h"

namespace sdk {

void SdkInstaller::InstallBindings(engine::di::Container& c) {
  using engine::di::Container;
  const auto settings = SdkSettings::Current();

  c.Bind<http::IHttpClient>().FromMethod([] { return std::make_shared<http::LocalHttpClient>(); }).AsSingle();

  // Every analytics provider appends to the one journal in the data folder.
  c.Bind<analytics::IAnalyticsJournal>()
      .FromMethod([] {
        return std::make_shared<analytics::FileAnalyticsJournal>(
            analytics::FileAnalyticsJournal::DefaultPath());
      })
      .AsSingle();
  c.Bind<analytics::ICloudAnalytics>()
      .FromMethod([](Container& k) {
        return std::make_shared<analytics::LocalCloudAnalytics>(k.Resolve<analytics::IAnalyticsJournal>());
      })
      .AsSingle();
  c.Bind<analytics::IFirstAttributionSdk>()
      .FromMethod([](Container& k) {
        return std::make_shared<analytics::LocalFirstAttributionSdk>(
            k.Resolve<analytics::IAnalyticsJournal>());
      })
      .AsSingle();
  c.Bind<analytics::ISecondAttributionSdk>()
      .FromMethod([](Container& k) {
        return std::make_shared<analytics::LocalSecondAttributionSdk>(
            k.Resolve<analytics::IAnalyticsJournal>());
      })
      .AsSingle();
  c.Bind<analytics::IMobileAnalytics>()
      .FromMethod([](Container& k) {
        return std::make_shared<analytics::LocalMobileAnalytics>(k.Resolve<analytics::IAnalyticsJournal>());
      })
      .AsSingle();
  c.Bind<analytics::IGameAnalytics>()
      .FromMethod([settings](Container& k) {
        return std::make_shared<analytics::LocalGameAnalytics>(k.Resolve<analytics::IAnalyticsJournal>(),
                                                               analytics::GameAnalyticsSettings::FromSettings(*settings),
                                                               engine::Application::PlatformName());
      })
      .AsSingle();
  c.Bind<analytics::IPlatformSharedPrefs>()
      .FromMethod([] { return std::make_shared<analytics::LocalPlatformSharedPrefs>(); })
      .AsSingle();

  c.Bind<ads::IFirstMediationSdk>()
      .FromMethod([settings](Container& k) {
        return std::make_shared<ads::LocalFirstMediationSdk>(ads::LocalAdKnobs::FromSettings(*settings),
                                                             k.Resolve<analytics::IPlatformSharedPrefs>());
      })
      .AsSingle();
  c.Bind<ads::ISecondMediationSdk>()
      .FromMethod([settings] {
        return std::make_shared<ads::LocalSecondMediationSdk>(ads::SecondLocalKnobs::FromSettings(*settings));
      })
      .AsSingle();
  c.Bind<ads::IThirdAdNetwork>()
      .FromMethod([] { return std::make_shared<ads::LocalThirdAdNetwork>(); })
      .AsSingle();

  c.Bind<cloud::ICloudApp>()
      .FromMethod([settings] { return std::make_shared<cloud::LocalCloudApp>(settings); })
      .AsSingle();
  c.Bind<cloud::ICrashReporter>()
      .FromMethod([] { return std::make_shared<cloud::LocalCrashReporter>(); })
      .AsSingle();
  c.Bind<cloud::IAuth>()
      .FromMethod([settings] {
        return std::make_shared<cloud::LocalAuth>(LocalKnobs::FromSettings(*settings, "cloud.auth"));
      })
      .AsSingle();
  c.Bind<cloud::IFunctions>()
      .FromMethod([settings](Container& k) {
        return std::make_shared<cloud::LocalFunctions>(k.Resolve<cloud::IAuth>(), settings,
                                                       k.Resolve<http::IHttpClient>());
      })
      .AsSingle();
  c.Bind<cloud::IRemoteConfig>()
      .FromMethod([settings](Container& k) {
        return std::make_shared<cloud::LocalRemoteConfig>(settings, k.Resolve<http::IHttpClient>());
      })
      .AsSingle();
  c.Bind<cloud::IStorage>()
      .FromMethod([settings](Container& k) {
        return std::make_shared<cloud::LocalStorage>(k.Resolve<cloud::IAuth>(), settings,
                                                     k.Resolve<http::IHttpClient>());
      })
      .AsSingle();

  c.Bind<notifications::ILocalNotifications>()
      .FromMethod([settings] {
        return std::make_shared<notifications::LocalNotifications>(
            notifications::LocalNotificationSettings::FromSettings(*settings));
      })
      .AsSingle();
  c.Bind<haptics::IHaptics>().FromMethod([] { return std::make_shared<haptics::LocalHaptics>(); }).AsSingle();
  c.Bind<social::ISocialSdk>()
      .FromMethod([settings] {
        return std::make_shared<social::LocalSocialSdk>(settings->GetString("social.appId", ""));
      })
      .AsSingle();

  c.Bind<store::IPaymentChannel>()
      .FromMethod([settings] {
        return std::make_shared<store::LocalPaymentChannel>(store::LocalStoreSettings::FromSettings(
            *settings, engine::Application::AppDataPath() + "/settings"));
      })
      .AsSingle();
  c.Bind<store::IReviewFlow>()
      .FromMethod([] { return std::make_shared<store::LocalReviewFlow>(); })
      .AsSingle();
  c.Bind<store::IGameCenterProfile>()
      .FromMethod([] { return std::make_shared<store::LocalGameCenterProfile>(); })
      .AsSingle();
  c.Bind<store::IGameServicesSignIn>()
      .FromMethod([settings] {
        store::LocalGameServicesKnobs knobs;
        knobs.latencySeconds =
            settings->GetDouble("store.gameServices.local.latencyMs", knobs.latencySeconds * 1000.0) / 1000.0;
        return std::make_shared<store::LocalGameServicesSignIn>(knobs);
      })
      .AsSingle();
  c.Bind<web::IPage>()
      .FromMethod([settings] { return std::shared_ptr<web::IPage>(web::LocalPage::FromSettings(*settings)); })
      .AsSingle();
  // Nothing in this build calls the bridge; a web build's services resolve it to talk to the page.
  c.Bind<web::QuvixWebGLLib>()
      .FromMethod([](Container& k) { return std::make_shared<web::QuvixWebGLLib>(k.Resolve<web::IPage>()); })
      .AsSingle();
}

}  // namespace sdk
