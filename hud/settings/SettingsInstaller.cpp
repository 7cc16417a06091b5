/*
 * Wires the settings screen into the container: registers its template, binds the view to its
 * asset reference and binds one shared controller instance under the interfaces it implements.
 */
#include "hud/settings/SettingsInstaller.h"

#include "content/IRemoteAssetsManager.h"
#include "engine/di/Container.h"
#include "hud/settings/SettingsScreen.h"
#include "hud/settings/SettingsScreenController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

namespace Settings {

void SettingsInstaller::InstallBindings(engine::di::Container& container) {
  RegisterSettingsScreenTemplate();
  container.BindInstance(ViewBinding::Of<SettingsScreen>(_settingsScreenAssetReference));
  container.BindInterfacesTo<SettingsScreenController>().AsSingle();
}

}  // namespace Settings
