/*
 * Registers the gift screen's template and binds the storage, the rewards controller, the backend
 * sync and the screen controller by their interfaces. Each is a single instance, so the ids that
 * the sync hands over are the ones other users of the rewards interface read.
 */
#include "features/remoterewards/RemoteRewardsInstaller.h"

#include "content/IDemandLoader.h"
#include "engine/di/Container.h"
#include "engine/scene/Template.h"
#include "features/premium/IPremiumAdminGrant.h"
#include "features/remoterewards/BackendRewardsSyncController.h"
#include "features/remoterewards/RemoteRewardsController.h"
#include "features/remoterewards/RemoteRewardsScreenController.h"
#include "features/remoterewards/RemoteRewardsScreenView.h"
#include "features/remoterewards/RemoteRewardsStorage.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/tutorial/ITutorialController.h"

void RemoteRewardsInstaller::InstallBindings(engine::di::Container& container) {
  // The gift screen's template, for the catalogue's reference to resolve to, and its binding.
  engine::Templates::Register(RemoteRewardsScreenView::TemplateName, RemoteRewardsScreenView::MakeTemplate());
  container.BindInstance(ViewBinding::Of<RemoteRewardsScreenView>(remoteRewardsScreenViewAssetReference));
  // This binding supplies the storage that RemoteRewardsController asks for; its constructor
  // creates one itself only when it gets null.
  container.BindInterfacesTo<RemoteRewardsStorage>().AsSingle();
  container.BindInterfacesTo<RemoteRewardsController>().AsSingle();
  container.BindInterfacesTo<BackendRewardsSyncController>().AsSingle();
  container.BindInterfacesTo<RemoteRewardsScreenController>().AsSingle();
}
