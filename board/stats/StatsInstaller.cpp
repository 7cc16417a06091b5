/*
 * Takes or reads the icon tables on construction; on installation it registers their templates and
 * binds the stat text and icon providers.
 */
#include "board/stats/StatsInstaller.h"

#include "board/stats/StatsAddressableIconProvider.h"
#include "board/stats/StatsIconsContainerSo.h"
#include "board/stats/StatsLocalizationProvider.h"
#include "core/ILocalization.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/di/Container.h"

StatsInstaller::StatsInstaller(std::string iconsFile) : StatsInstaller(StatsIconsContainers::Load(iconsFile)) {}

StatsInstaller::StatsInstaller(std::shared_ptr<StatsIconsContainers> containers)
    : containers_(std::move(containers)) {
  // A null argument becomes an empty set, so the reference can be read and the templates
  // registered without a check.
  if (!containers_) containers_ = std::make_shared<StatsIconsContainers>();
  _iconsContainerReference = AssetReference(containers_->reference);
}

void StatsInstaller::InstallBindings(engine::di::Container& container) {
  using engine::di::Container;
  containers_->RegisterTemplates();
  container.BindInterfacesTo<StatsLocalizationProvider>().AsSingle();
  std::shared_ptr<const StatsIconsContainers> containers = containers_;
  // The factory captures the reference and a shared pointer to the tables, so both stay available
  // after the installer is gone.
  container.Bind<IStatIconProvider, IInitializable>()
      .FromMethod([reference = _iconsContainerReference, containers](Container& c) {
        return std::make_shared<StatsAddressableIconProvider>(reference, c.Resolve<IRemoteAssetsManager>(),
                                                              containers);
      })
      .AsSingle();
}
