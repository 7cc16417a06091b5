#include "board/BuildingsInstaller.h"

#include "board/BuildingsBinaryCodec.h"
#include "board/BuildingsDataDataProvider.h"
#include "board/windows/BuildingPopupController.h"
#include "board/windows/IBuildingRewardPopup.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Container.h"
#include "fight/IFightEndController.h"

void BuildingsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<BuildingsDataDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<BuildingsBinaryCodec>().AsSingle();
  // The announcements of a building bought, won, taken back or lost, in the popup the reward views load.
  container.BindInterfacesTo<BuildingPopupController>().AsSingle();
}
