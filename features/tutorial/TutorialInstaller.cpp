/*
 * Fills the container with what the tutorial needs: data tables, save, migrations, controller,
 * cheats and the step classes. The bindings are declarations that the container resolves later,
 * and AsSingle makes each class one shared object. That sharing carries state between users: the
 * config phase fills the same provider that lookups read, and a step's failure flag sits on the
 * same object that ran it. TutorialStepClasses later searches the bound steps by class, so that
 * table and the step list here have to be kept in line.
 */
#include "features/tutorial/TutorialInstaller.h"

#include "board/events/IGameEventsStorage.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromaksStorage.h"
#include "config/IBinaryConfigCodec.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/rewards/IRewardController.h"
#include "core/IPlayerStatsStorage.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "features/tutorial/ITutorialDataProvider.h"
#include "features/tutorial/ITutorialHud.h"
#include "features/tutorial/ITutorialTriggerTrackers.h"
#include "features/tutorial/TutorialBinaryCodec.h"
#include "features/tutorial/TutorialCheats.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialDataProvider.h"
#include "features/tutorial/TutorialMigrations.h"
#include "features/tutorial/TutorialStep_ClaimReward.h"
#include "features/tutorial/TutorialStep_Click.h"
#include "features/tutorial/TutorialStep_Dialogue.h"
#include "features/tutorial/TutorialStep_ShowClickableTooltip.h"
#include "features/tutorial/TutorialStep_ShowTooltip.h"
#include "features/tutorial/TutorialStep_WaitForRewardClaiming.h"
#include "features/tutorial/TutorialStep_WaitForVovurido.h"
#include "features/tutorial/TutorialStepsAutoClose.h"
#include "features/tutorial/TutorialStepsBoard.h"
#include "features/tutorial/TutorialStepsFight.h"
#include "features/tutorial/TutorialStorage.h"
#include "fight/IFightBeginController.h"
#include "fight/IFightEndController.h"
#include "fight/IFightResultPopup.h"
#include "goals/ITutorialRewardShowStarter.h"
#include "goals/dialogs/IDialogsController.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "ui/BlockingUiState.h"
#include "ui/IBlockingUiState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/tutorial/ITooltipController.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"
#include "ui/tutorial/ITutorialInputAreaController.h"
#include "ui/tutorial/ITutorialStorage.h"
#include "ui/tutorial/PlaceHolderDataFacadeBridge.h"
#include "ui/tutorial/TutorialButtonFocusController.h"
#include "ui/tutorial/mask/InvertedMaskView.h"
#include "ui/tutorial/mask/InvertedMaskViewTemplate.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"

void TutorialInstaller::InstallBindings(engine::di::Container& container) {
  InvertedMaskViewTemplate::Register();
  // The key is read from the installer's public member during this call, so another asset has to
  // be assigned before installation.
  container.BindInstance(ViewBinding::Of<InvertedMaskView>(_invertedMaskViewAssetReference.RuntimeKey));
  // Both codecs go in under the one IBinaryConfigCodec contract, so neither can be told apart by
  // its interface.
  container.Bind<IBinaryConfigCodec>().To<TutorialBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<TutorialStepsBinaryCodec>().AsSingle();
  // Bound by its interfaces and its own class to one object. InitializeConfig fills the lists that
  // GetStep and the other lookups read; a second instance would answer from empty lists.
  container.BindInterfacesAndSelfTo<TutorialDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<TutorialStorage>().AsSingle();
  // The two migrations have different interfaces: this one receives the old single-file save as
  // JSON, the next one reads other models through the storage data provider. The version each
  // leads to comes from its ToVersion.
  container.BindInterfacesTo<TutorialMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<TutorialMigration_1_43_1>().AsSingle();
  container.BindInterfacesTo<PlaceHolderDataFacadeBridge>().AsSingle();
  container.BindInterfacesTo<TutorialButtonFocusController>().AsSingle();
  container.BindInterfacesTo<BlockingUiState>().AsSingle();
  container.BindInterfacesTo<TutorialController>().AsSingle();
  // NonLazy creates the cheats without waiting for a request; a plain single binding would leave
  // them uncreated until some class asked for them.
  container.Bind<TutorialCheats>().To<TutorialCheats>().AsSingle().NonLazy();
  // The step classes, each once; the controller takes them as one list.
  container.BindInterfacesTo<TutorialStep_Click>().AsSingle();
  // A new action needs both a binding here and a test in TutorialStepClasses at the action's
  // index. With the test but no binding, Select throws when a row with that action comes up.
  container.BindInterfacesTo<TutorialStep_Dialogue>().AsSingle();
  container.BindInterfacesTo<TutorialStep_ShowTooltip>().AsSingle();
  container.BindInterfacesTo<TutorialStep_ShowClickableTooltip>().AsSingle();
  container.BindInterfacesTo<TutorialStep_PushEvent>().AsSingle();
  container.BindInterfacesTo<TutorialStep_PushRoll>().AsSingle();
  container.BindInterfacesTo<TutorialStep_ClaimReward>().AsSingle();
  container.BindInterfacesTo<TutorialStep_RollDice>().AsSingle();
  container.BindInterfacesTo<TutorialStep_EnterFight>().AsSingle();
  container.BindInterfacesTo<TutorialStep_EndFight>().AsSingle();
  container.BindInterfacesTo<TutorialStep_WaitForRewardClaiming>().AsSingle();
  container.BindInterfacesTo<TutorialStep_AutoCloseWarehouse>().AsSingle();
  container.BindInterfacesTo<TutorialStep_AutoCloseKiosk>().AsSingle();
  container.BindInterfacesTo<TutorialStep_AutoCloseBusiness>().AsSingle();
  container.BindInterfacesTo<TutorialStep_AutoCloseDromakWindow>().AsSingle();
  container.BindInterfacesTo<TutorialStep_AutoCloseGangScreen>().AsSingle();
  container.BindInterfacesTo<TutorialStep_WaitForVovurido>().AsSingle();
  // The 18 bound step classes match the 18 tests in TutorialStepClasses; their order here differs
  // from the table's, which does no harm because Select searches by class.
  container.BindInterfacesTo<TutorialStep_AutoCloseAllWindows>().AsSingle();
}
