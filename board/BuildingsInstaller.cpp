#include "board/BuildingsInstaller.h"

#include "board/BuildingsBinaryCodec.h"
#include "board/BuildingsDataDataProvider.h"
#include "engine/di/Container.h"

void BuildingsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<BuildingsDataDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<BuildingsBinaryCodec>().AsSingle();
}
