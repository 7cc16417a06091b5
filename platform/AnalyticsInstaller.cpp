#include "platform/AnalyticsInstaller.h"

#include "config/ICloudSdkInitializer.h"
#include "engine/di/Container.h"
#include "platform/AnalyticsEventDispatcher.h"
#include "platform/AnalyticsLeastForms.h"
#include "platform/AnalyticsSDKStateController.h"
#include "platform/AnalyticsSdkDummies.h"
#include "platform/CloudSdkInstaller.h"
#include "platform/CloudStateController.h"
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
#include "sdk/analytics/CloudAnalytics.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/Identity.h"
#include "startup/foundation/GameConfigSO.h"

void AnalyticsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<AnalyticsSDKStateController>().AsSingle();
  container.BindInterfacesTo<AnalyticsEventDispatcher>().AsSingle();
  container.BindInterfacesTo<SandboxEventsOff>().AsSingle();
  container.Install<CloudSdkInstaller>();
  // Made with the container, so that it forwards logged exceptions from the start.
  container.BindInterfacesTo<CloudStateController>().AsSingle().NonLazy();
  container.BindInterfacesTo<CloudEventsAnalytics>().AsSingle();
  container.BindInterfacesTo<DummyAttStatusProvider>().AsSingle();
  container.BindInterfacesTo<NoAttributionState>().AsSingle();
  container.BindInterfacesTo<AttributionIdfaResponseProvider>().AsSingle();
}
