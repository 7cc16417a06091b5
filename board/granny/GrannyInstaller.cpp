/*
 * Registers the granny's view templates, then binds her two views by their asset keys and her
 * three services by interface.
 */
#include "board/granny/GrannyInstaller.h"

#include "board/granny/GrannyController.h"
#include "board/granny/GrannyDoubleRewardAdvertismentView.h"
#include "board/granny/GrannyTutorialRewardShowStarter.h"
#include "board/granny/GrannyViews.h"
#include "board/granny/GrannyWindow.h"
#include "board/granny/GrannyWindowController.h"
#include "engine/di/Container.h"
#include "ui/ViewBinding.h"

void GrannyInstaller::InstallBindings(engine::di::Container& container) {
  // The templates the build carries, for the references to resolve to.
  GrannyViews::Register();
  container.BindInstance(ViewBinding::Of<GrannyDoubleRewardAdvertismentView>(
      _grannyDoubleRewardAdvertismentViewAssetReference.RuntimeKey));
  container.BindInstance(ViewBinding::Of<GrannyWindow>(_grannyWindowViewAssetReference.RuntimeKey));
  // The interfaces come from each class's Interfaces alias, and AsSingle puts one object behind
  // them: whoever asks for IGrannyController or IInitializable reaches the same GrannyController.
  container.BindInterfacesTo<GrannyController>().AsSingle();
  container.BindInterfacesTo<GrannyWindowController>().AsSingle();
  container.BindInterfacesTo<GrannyTutorialRewardShowStarter>().AsSingle();
}
