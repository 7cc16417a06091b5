/*
 * Fills the container with what the two thimbles games need. The view types are registered first,
 * then come the view assets, the loaded settings and last the services, codecs and controllers,
 * each as a single instance. Most are bound by their interfaces, so their users need not know the
 * classes.
 */
#include "features/minigames/thimbles/ThimblesInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "content/IRemoteAssetsManager.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Application.h"
#include "engine/di/Container.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameDialogues.h"
#include "features/minigames/thimbles/FormatController.h"
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"
#include "features/minigames/thimbles/ThimbleChooseGameView.h"
#include "features/minigames/thimbles/ThimbleGameSO.h"
#include "features/minigames/thimbles/ThimbleGameView3D.h"
#include "features/minigames/thimbles/ThimbleIconProvider.h"
#include "features/minigames/thimbles/ThimbleNoBidView3D.h"
#include "features/minigames/thimbles/ThimblesBidController.h"
#include "features/minigames/thimbles/ThimblesBinaryCodec.h"
#include "features/minigames/thimbles/ThimblesGameStorage.h"
#include "features/minigames/thimbles/ThimblesGameStorageMigration_1_36_0.h"
#include "features/minigames/thimbles/ThimblesMainUiView.h"
#include "features/minigames/thimbles/ThimblesMinigameDataProvider.h"
#include "features/minigames/thimbles/ThimblesNoBidController.h"
#include "features/minigames/thimbles/ThimblesViewAdapter.h"
#include "features/minigames/thimbles/ThimblesViews.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

void ThimblesInstaller::InstallBindings(engine::di::Container& container) {
  using namespace Thimbles_MiniGame;
  ThimblesViews::Register();
  container.BindInstance(ViewBinding::Of<ThimbleGameView3D>(_thimbleGameView3DAssetReference.RuntimeKey));
  // The key is the same as in the binding above, so changing that asset reference changes both
  // scenes.
  container.BindInstance(ViewBinding::Of<ThimbleNoBidView3D>(_thimbleGameView3DAssetReference.RuntimeKey));
  container.BindInstance(ViewBinding::Of<ThimbleChooseGameView>(_thimbleChooseGameViewAssetReference.RuntimeKey));
  container.BindInstance(ViewBinding::Of<ThimbleBidGameChoiseView>(_thimbleBidGameChoiseViewAssetReference.RuntimeKey));
  container.BindInstance(ViewBinding::Of<ThimblesMainUiView>(_thimblesMainUiViewAssetReference.RuntimeKey));

  // A path that was set is used as it stands. Otherwise, with an app data path of /app, the result
  // is /app/content/thimbles_settings.json.
  const std::string settings = _thimbleGameSoFile.empty()
                                   ? engine::Application::AppDataPath() + "/content/thimbles_settings.json"
                                   : _thimbleGameSoFile;
  // The settings are loaded right here and not at first use, so the path must be set before
  // InstallBindings runs.
  container.Bind<ThimbleGameSO>().FromInstance(ThimbleGameSO::Load(settings));
  container.BindInterfacesTo<ThimbleIconProvider>().AsSingle();
  // One instance has to serve all its interfaces; separate ones would each hold their own flag and
  // raise their own events.
  container.BindInterfacesTo<ThimblesGameStorage>().AsSingle();
  container.BindInterfacesTo<ThimblesGameStorageMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<ThimblesViewAdapter>().AsSingle();
  container.BindInterfacesTo<FormatController>().AsSingle();
  // The initializer interface fills the rows that the data interface hands out. They must lead to
  // the same object, or the games would read empty tables.
  container.BindInterfacesTo<ThimblesMinigameDataProvider>().AsSingle();
  // Both codecs are bound under the same interface, so it has more than one binding, and neither
  // replaces the other.
  container.Bind<IBinaryConfigCodec>().To<ThimblesBidsBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<ThimblesFreeBinaryCodec>().AsSingle();
  container.BindInterfacesTo<ThimblesNoBidController>().AsSingle();
  container.BindInterfacesTo<ThimblesBidController>().AsSingle();
}
