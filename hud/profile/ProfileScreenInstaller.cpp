#include "hud/profile/ProfileScreenInstaller.h"

#include "content/IRemoteAssetsManager.h"
#include "engine/di/Container.h"
#include "engine/scene/Template.h"
#include "hud/announcements/NewAchievementWindow.h"
#include "hud/profile/ProfileScreen.h"
#include "hud/profile/ProfileScreenController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

void ProfileScreenInstaller::InstallBindings(engine::di::Container& container) {
  RegisterProfileScreenTemplate();
  // The window that shows one achievement and leads to its details screen, beside the profile's badges.
  engine::Templates::Register(NewAchievementWindow::TemplateName, NewAchievementWindow::MakeTemplate());
  container.BindInstance(ViewBinding::Of<ProfileScreen>(_profileScreenViewAssetReference));
  container.BindInterfacesTo<ProfileScreenController>().AsSingle();
}
