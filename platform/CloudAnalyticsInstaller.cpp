/*
 * Binds the cloud state controller and the analytics controller, each as a single instance.
 */
#include "platform/CloudAnalyticsInstaller.h"

#include "config/ICloudSdkInitializer.h"
#include "engine/di/Container.h"
#include "platform/CloudAnalyticsController.h"
#include "platform/CloudStateController.h"
#include "platform/IAttributionStateController.h"
#include "platform/ICommonCachedDataProvider.h"
#include "platform/IUserSettingsStorage.h"
#include "sdk/analytics/CloudAnalytics.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/Identity.h"
#include "startup/foundation/GameConfigSO.h"

void CloudAnalyticsInstaller::Install(engine::di::Container& container) {
  container.BindInterfacesTo<CloudStateController>().AsSingle().NonLazy();
  // Made on first request, unlike the binding above: its constructor only stores its dependencies,
  // so nothing is missed before then.
  container.BindInterfacesTo<CloudAnalyticsController>().AsSingle();
}
