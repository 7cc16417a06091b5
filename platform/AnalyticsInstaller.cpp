/*
 * Fills the container with the analytics services: the SDK start, the dispatcher, the adapters,
 * and then the SDKs one after another. The order of the lines is behaviour, since the services
 * that take lists walk them in binding order. AnalyticsSDKStateController starts the SDKs one at a
 * time along its list, and AnalyticsEventDispatcher serves the providers along its own. Moving a
 * line can therefore change which SDK starts first and which provider hears of an event first.
 */
#include "platform/AnalyticsInstaller.h"

#include "config/ICloudSdkInitializer.h"
#include "engine/Application.h"
#include "engine/di/Container.h"
#include "platform/AnalyticsEventDispatcher.h"
#include "platform/AnalyticsAdapters.h"
#include "platform/AnalyticsCheats.h"
#include "platform/AttributionAnalyticsController.h"
#include "platform/AttributionStateController.h"
#include "platform/AnalyticsSDKStateController.h"
#include "platform/AnalyticsSdkDummies.h"
#include "platform/AnalyticsSendLogger.h"
#include "platform/CloudAnalyticsInstaller.h"
#include "platform/CloudSdkInstaller.h"
#include "platform/CloudStateController.h"
#include "platform/GameStatsAnalyticsController.h"
#include "platform/GameStatsStateController.h"
#include "platform/MetricsAnalyticsController.h"
#include "platform/SocialService.h"
#include "platform/MetricsStateController.h"
#include "platform/TrackerAnalyticsController.h"
#include "platform/TrackerStateController.h"
#include "platform/IAnalyticsController.h"
#include "platform/IAnalyticsDebugSettings.h"
#include "platform/IAttStatusProvider.h"
#include "platform/IAttributionDetailsProvider.h"
#include "platform/IAttributionIdController.h"
#include "platform/IAttributionStateController.h"
#include "platform/IConsentsController.h"
#include "platform/ICrashReportingStateController.h"
#include "platform/ICustomerIdController.h"
#include "platform/ISDKInitializer.h"
#include "platform/IUserSettingsStorage.h"
#include "platform/IAnalyticsBuildConfig.h"
#include "platform/ICommonCachedDataProvider.h"
#include "platform/IExternalAttributionReporter.h"
#include "platform/IMediationInfoProvider.h"
#include "platform/IUserAuthenticationController.h"
#include "sdk/analytics/CloudAnalytics.h"
#include "sdk/analytics/FirstAttributionSdk.h"
#include "sdk/analytics/GameAnalytics.h"
#include "sdk/analytics/MobileAnalytics.h"
#include "sdk/analytics/SecondAttributionSdk.h"
#include "sdk/social/SocialSdk.h"
#include "sdk/store/PaymentChannel.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/Identity.h"
#include "startup/foundation/GameConfigSO.h"

void AnalyticsInstaller::InstallBindings(engine::di::Container& container) {
  // A static flag, not a binding: it is set for the whole process, and on only in development
  // builds.
  AnalyticsSendLogger::IsEnabled = engine::Application::IsDevelopmentBuild();
  container.BindInterfacesTo<AnalyticsSDKStateController>().AsSingle();
  // Must be a single instance: the queue and the consent flag are its members, so the object told
  // that the consents are applied has to be the one that queued the calls.
  container.BindInterfacesTo<AnalyticsEventDispatcher>().AsSingle();
  // The adapters of this folder; those reading higher folders and the pending rouble aggregates are bound by
  // the app.
  container.BindInterfacesTo<AnalyticsDebugSettingsAdapter>().AsSingle();
  container.BindInterfacesTo<PlatformInfoAdapter>().AsSingle();
  // Bound as its own class, not by interfaces, and NonLazy so that it is created even if nothing
  // asks for it.
  container.Bind<AnalyticsCheats>().AsSingle().NonLazy();
  // The two cloud installers stay ahead of the SDKs below, which keeps the cloud SDK first in the
  // lists.
  container.Install<CloudSdkInstaller>();
  CloudAnalyticsInstaller::Install(container);
  container.BindInterfacesTo<DummyAttStatusProvider>().AsSingle();
  // The attribution SDKs, the mobile analytics and the game analytics, each its start then its provider.
  container.BindInterfacesTo<AttributionStateController>().AsSingle();
  container.BindInterfacesTo<AttributionAnalyticsController>().AsSingle();
  container.BindInterfacesTo<AttributionIdfaResponseProvider>().AsSingle();
  // Each pair adds to two separate lists, so a new SDK needs both its start and its provider; its
  // place among the pairs sets its turn in both.
  container.BindInterfacesTo<TrackerStateController>().AsSingle();
  container.BindInterfacesTo<TrackerAnalyticsController>().AsSingle();
  container.BindInterfacesTo<MetricsStateController>().AsSingle();
  container.BindInterfacesTo<MetricsAnalyticsController>().AsSingle();
  container.BindInterfacesTo<GameStatsStateController>().AsSingle();
  container.BindInterfacesTo<GameStatsAnalyticsController>().AsSingle();
  // The social SDK, started right after the analytics SDKs.
  container.Install<SocialInstaller>();
}
