/*
 * Registers the avatar screen's template, binds its view to an asset reference and binds the
 * controller as a single instance behind its interfaces.
 */
#include "hud/avatar/AvatarInstaller.h"

#include "engine/di/Container.h"
#include "hud/avatar/AvatarScreen.h"
#include "hud/avatar/AvatarScreenController.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

void AvatarInstaller::InstallBindings(engine::di::Container& container) {
  RegisterAvatarScreenTemplate();
  container.BindInstance(ViewBinding::Of<AvatarScreen>(_avatarScreenAssetReference));
  container.BindInterfacesTo<AvatarScreenController>().AsSingle();
}
