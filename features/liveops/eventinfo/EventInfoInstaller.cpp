/*
 * Binds the shared live-ops services, with the information window depending on a content
 * reference. LiveOpsInstaller passes its own reference down to EventInfoInstaller, which registers
 * the window template and binds view and controller.
 */
#include "features/liveops/eventinfo/EventInfoInstaller.h"

#include "engine/di/Container.h"
#include "features/liveops/bots/BotsInstaller.h"
#include "features/liveops/eventinfo/EventInfoWindowController.h"
#include "features/liveops/eventinfo/EventInfoWindowView.h"
#include "ui/ViewBinding.h"

void EventInfoInstaller::InstallBindings(engine::di::Container& container) {
  if (!_viewAssetReference) return;
  EventInfoWindowViews::Register();
  container.BindInstance(ViewBinding::Of<EventInfoWindowView>(_viewAssetReference->RuntimeKey));
  container.BindInterfacesTo<EventInfoWindowController>().AsSingle();
}

void LiveOpsInstaller::InstallBindings(engine::di::Container& container) {
  container.Install<BotsInstaller>();
  // With the reference reset to nullopt, this step binds nothing and the bots remain.
  container.Install<EventInfoInstaller>(eventInfoWindowReference);
}
