#include "hud/placeholders/PlaceHolderProvidersInstaller.h"

#include "engine/di/Container.h"
#include "hud/placeholders/GameUiButtonsPlaceHolderDataProvider.h"
#include "hud/placeholders/RaidPlaceHolderDataProvider.h"
#include "hud/placeholders/TileWindowsPlaceHolderDataProvider.h"

void PlaceHolderProvidersInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<RaidPlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<GameUiButtonsPlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<TileWindowsPlaceHolderDataProvider>().AsSingle();
}
