/*
 * Makes the character choice available to the container by registering the template, binding the
 * view to its asset reference and binding the controller.
 */
#include "hud/characterselection/CharacterSelectionInstaller.h"

#include "backend/IMetaProfileSyncController.h"
#include "board/IHeroStorage.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/di/Container.h"
#include "hud/characterselection/CharacterScreen.h"
#include "hud/characterselection/CharacterScreenController.h"
#include "platform/IUserAuthenticationController.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

namespace CharacterSelection {

void CharacterSelectionInstaller::InstallBindings(engine::di::Container& container) {
  RegisterCharacterScreenTemplate();
  container.BindInstance(ViewBinding::Of<CharacterScreen>(_characterScreenViewAssetReference));
  // Both interfaces resolve to one controller, so they share the loaded view and the new-player
  // flag.
  container.Bind<ICharacterScreenController, ICharacterChoiceGate>().To<CharacterScreenController>().AsSingle();
}

}  // namespace CharacterSelection
