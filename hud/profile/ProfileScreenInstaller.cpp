#include "hud/profile/ProfileScreenInstaller.h"

#include "content/IRemoteAssetsManager.h"
#include "engine/di/Container.h"
#include "hud/profile/ProfileScreen.h"
#include "hud/profile/ProfileScreenController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

void ProfileScreenInstaller::InstallBindings(engine::di::Container& container) {
  RegisterProfileScreenTemplate();
  container.BindInstance(ViewBinding::Of<ProfileScreen>(_profileScreenViewAssetReference));
  container.BindInterfacesTo<ProfileScreenController>().AsSingle();
}
