#include "characters/DromakInstaller.h"

#include "characters/DromakBundleAggregator.h"
#include "characters/DromakBundleRefs.h"
#include "characters/DromakLocalizationProvider.h"
#include "characters/DromakPopupTooltipController.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IHeroDromakSource.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "engine/di/Container.h"
#include "ui/tutorial/ITooltipController.h"

void DromakInstaller::InstallBindings(engine::di::Container& container) {
  // Least form until GangScreen exists. There are no character screen views to bind; the gang screen's
  // controller comes with the gang screen.
  container.BindInterfacesTo<DromakLocalizationProvider>().AsSingle();
  container.Bind<DromakBundleRefs>().FromInstance(DromakBundleRefs::LoadShipped());
  container.Bind<IDromakBundleAggregator>().To<DromakBundleAggregator>().AsSingle();
  container.BindInterfacesTo<DromakPopupTooltipController>().AsSingle();
}
