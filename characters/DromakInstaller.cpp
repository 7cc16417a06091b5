/*
 * Fills the container with the app-wide character services and ties each character screen and
 * window to the asset key its view is loaded by. Services are bound under interfaces, so users
 * depend on those rather than on the classes. Nothing here checks shards mode.
 */
#include "characters/DromakInstaller.h"

#include "characters/DromakBundleAggregator.h"
#include "characters/DromakBundleRefs.h"
#include "characters/DromakLocalizationProvider.h"
#include "characters/DromakPopupTooltipController.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IHeroDromakSource.h"
#include "characters/gang/GangScreen.h"
#include "characters/gang/GangScreenController.h"
#include "characters/windows/DromakWindowView.h"
#include "characters/windows/DromakWindowView_Shards.h"
#include "characters/windows/DromakWindowViews.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "engine/di/Container.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/tutorial/ITooltipController.h"

void DromakInstaller::InstallBindings(engine::di::Container& container) {
  // Loaded at once, while the bindings are being installed, and bound as a ready object.
  container.Bind<DromakBundleRefs>().FromInstance(DromakBundleRefs::LoadShipped());
  // The character screens' views.
  RegisterGangScreenTemplates();
  // The plain and shards screens are both bound whatever the mode, each view type under its own
  // key.
  container.BindInstance(ViewBinding::Of<GangScreen_Shards>(_gangScreenShardsAssetReference));
  container.BindInstance(ViewBinding::Of<GangScreen>(_gangScreenAssetReference));
  container.BindInterfacesTo<DromakLocalizationProvider>().AsSingle();
  container.Bind<IDromakBundleAggregator>().To<DromakBundleAggregator>().AsSingle();
  container.BindInterfacesTo<DromakPopupTooltipController>().AsSingle();
  // The character windows, plain and shards, which the gang screen loads on the first card tap.
  DromakWindowViews::Register();
  // These two keys are public constants of the installer, unlike the gang screen keys, which are
  // private members.
  container.BindInstance(ViewBinding::Of<DromakWindowView>(DromakWindowViewKey));
  container.BindInstance(ViewBinding::Of<DromakWindowView_Shards>(DromakWindowViewShardsKey));
  container.BindInterfacesTo<GangScreenController>().AsSingle();
}
