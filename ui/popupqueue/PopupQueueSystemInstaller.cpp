/*
 * Registers the queue's parts as single shared instances that reach each other through interfaces.
 */
#include "ui/popupqueue/PopupQueueSystemInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "engine/di/Container.h"
#include "ui/popupqueue/AutoShowParametersBinaryCodecs.h"
#include "ui/popupqueue/AutoShowParametersDataProviders.h"
#include "ui/popupqueue/PopupQueueController.h"
#include "ui/popupqueue/PopupQueueCooldownStorage.h"

void PopupQueueSystemInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<AutoShowParametersDataProvider>().AsSingle();
  container.BindInterfacesTo<PopupQueueCommonParametersDataProvider>().AsSingle();
  // Both codecs go under the one codec interface, not under their own types.
  container.Bind<IBinaryConfigCodec>().To<FeatureAutoShowParametersBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<CommonAutoShowParametersBinaryCodec>().AsSingle();
  container.BindInterfacesTo<PopupQueueCooldownStorage>().AsSingle();
  // The controller takes the providers and the storage bound above by interface; its
  // IInitializable binding exposes Initialize, where it subscribes to the features.
  container.BindInterfacesTo<PopupQueueController>().AsSingle();
}
