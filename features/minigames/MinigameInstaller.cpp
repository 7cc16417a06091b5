/*
 * Registers the mini-games' services with the dependency container, as single instances shared by
 * whoever asks for their interfaces. Bindings marked NonLazy are created at start even if nothing
 * requests them; the others wait for a first request. The location focus has an installer of its
 * own.
 */
#include "features/minigames/MinigameInstaller.h"

#include "board/IBoardHud.h"
#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ITimeProvider.h"
#include "core/IntervalRegen.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Container.h"
#include "features/minigames/IMinigameBoard.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/tutorial/ITooltipController.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "features/minigames/LocationFocusController.h"
#include "features/minigames/MiniGameChancesTooltipController.h"
#include "features/minigames/MinigameCheats.h"
#include "features/minigames/MinigameHubCheats.h"
#include "features/minigames/MinigameQaCheats.h"
#include "features/minigames/MiniGamesBinaryCodec.h"
#include "features/minigames/MiniGamesHudUiView.h"
#include "features/minigames/MinigameDataProvider.h"
#include "features/minigames/MinigameHubController.h"
#include "features/minigames/MinigameHubViews.h"
#include "features/minigames/MinigameTicketsController.h"
#include "features/minigames/MinigameTicketsStorage.h"
#include "features/minigames/MinigameTicketsStorageMigration_1_36_0.h"
#include "features/minigames/MinigameTileController.h"
#include "features/minigames/IMinigameResultPopup.h"
#include "features/minigames/MinigameUIController.h"
#include "features/offers/IAdOfferController.h"
#include "features/offers/IAdsController.h"
#include "features/shop/IPremiumService.h"

void MinigameInstaller::InstallBindings(engine::di::Container& container) {
  // MinigameHubViews asks the provider for this menu by type alone, without a key; this binding
  // ties the type to its asset key.
  container.BindInstance(ViewBinding::Of<MiniGamesHudUiView>(_menuViewReference.RuntimeKey));
  container.BindInterfacesTo<MinigameDataProvider>().AsSingle();
  // Both codecs are bound to the same interface. The second binding adds to the first, so neither
  // is a duplicate that can be dropped.
  container.Bind<IBinaryConfigCodec>().To<MiniGamesBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<MiniGamesMapSpawnBinaryCodec>().AsSingle();
  container.BindInterfacesTo<MinigameTicketsController>().AsSingle();
  container.BindInterfacesTo<MinigameTicketsStorage>().AsSingle();
  container.BindInterfacesTo<MinigameHubViews>().AsSingle();
  // The hub's interface list also names IInitializable and IDisposable, so one instance serves its
  // callers and is started and disposed.
  container.BindInterfacesTo<MinigameHubController>().AsSingle();
  container.BindInterfacesTo<MinigameTileController>().AsSingle();
  container.BindInterfacesTo<MinigameTicketsStorageMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<MinigameUIController>().AsSingle();
  // The odds of the lottery and the bid thimbles behind their chances buttons, bound once the content is in.
  container.BindInterfacesTo<MiniGameChancesTooltipController>().AsSingle().NonLazy();
  container.Bind<MinigameCheats>().To<MinigameCheats>().AsSingle().NonLazy();
  container.Bind<MinigameHubCheats>().AsSingle().NonLazy();
  // The constructor is what adds the console commands, so a lazy binding would leave them missing
  // until something asked for this class.
  container.Bind<MinigameQaCheats>().AsSingle().NonLazy();
}

// The hub controller takes ILocationFocusController as a dependency, so a container that resolves
// the hub needs this binding within reach too.
void LocationFocusInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<LocationFocusController>().AsSingle().NonLazy();
}
