/*
 * Registers the backend resolve, the flow and the starter of the SDK, each as one shared instance
 * reached through its interfaces.
 */
#include "platform/signin/QuvixAuthInstaller.h"

#include "engine/di/Container.h"
#include "platform/IGeneralFlagsStorage.h"
#include "platform/signin/IQuvixAuthRequestSource.h"
#include "platform/signin/IYandexAuthUiGateway.h"
#include "platform/signin/QuvixAuthFlowService.h"
#include "platform/signin/QuvixSdkAuthServiceInitializable.h"
#include "platform/signin/QuvixServerAuthService.h"
#include "sdk/http/Http.h"

void QuvixAuthInstaller::InstallBindings(engine::di::Container& container) {
  // The starter only acts through its start-up call, so it is created eagerly, not on first
  // request.
  container.BindInterfacesTo<QuvixSdkAuthServiceInitializable>().AsSingle().NonLazy();
  container.BindInterfacesTo<QuvixServerAuthService>().AsSingle();
  container.BindInterfacesTo<QuvixAuthFlowService>().AsSingle();
}
