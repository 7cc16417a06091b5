#include "board/BuildingsInstaller.h"

#include "board/BuildingsBinaryCodec.h"
#include "engine/di/Container.h"

void BuildingsInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IBinaryConfigCodec>().To<BuildingsBinaryCodec>().AsSingle();
}
