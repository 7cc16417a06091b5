#include "worldmap/areas/DistrictAreaInstaller.h"

#include "core/ILocalization.h"
#include "engine/di/Container.h"
#include "worldmap/areas/DistrictAreaLocalizationProvider.h"

void DistrictAreaInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<DistrictAreaLocalizationProvider>().AsSingle();
}
