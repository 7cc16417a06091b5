/*
 * Binds the parts of the tooltip feature into the container. The view template is registered
 * first, then the view, codec, data provider, controller and console commands are bound as single
 * instances.
 */
#include "features/tutorial/tooltips/TooltipInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "core/ILocalization.h"
#include "engine/di/Container.h"
#include "features/tutorial/tooltips/TooltipBinaryCodec.h"
#include "features/tutorial/tooltips/TooltipCheats.h"
#include "features/tutorial/tooltips/TooltipController.h"
#include "features/tutorial/tooltips/TooltipsDataProvider.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"

void TooltipInstaller::InstallBindings(engine::di::Container& container) {
  // The template the build carries, for the reference to resolve to.
  TooltipView::Register();
  container.BindInstance(ViewBinding::Of<TooltipView>(_tooltipViewAssetReference.RuntimeKey));
  container.Bind<IBinaryConfigCodec>().To<TooltipBinaryCodec>().AsSingle();
  container.BindInterfacesTo<TooltipsDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<TooltipController>().AsSingle();
  // The commands are registered in the constructor, so the object must be created even though
  // nobody asks for it.
  container.Bind<TooltipCheats>().AsSingle().NonLazy();
}
