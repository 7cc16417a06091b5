/*
 * Wires the piggy bank's services, console commands and screen into the container. Each service is
 * bound as a single instance, which matters because several hold state the others rely on: the
 * storage its save, the data provider its rows, the purchase controller its running purchases. The
 * screen's view comes last, as it is the one binding that depends on the visual settings.
 */
#include "features/offers/piggybank/PiggyBankInstaller.h"

#include "board/IBoardHud.h"
#include "config/IBinaryConfigCodec.h"
#include "config/IRemoteConfigs.h"
#include "config/IUniversalConditionsController.h"
#include "content/IDemandLoader.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"
#include "engine/di/Container.h"
#include "features/offers/piggybank/PiggyBankAccumulatorController.h"
#include "features/offers/piggybank/PiggyBankAvailabilityProvider.h"
#include "features/offers/piggybank/PiggyBankBinaryCodec.h"
#include "features/offers/piggybank/PiggyBankCheats.h"
#include "features/offers/piggybank/PiggyBankDataProvider.h"
#include "features/offers/piggybank/PiggyBankDiscountController.h"
#include "features/offers/piggybank/PiggyBankPurchaseController.h"
#include "features/offers/piggybank/PiggyBankStorage.h"
#include "features/offers/piggybank/ui/PiggyBankAutoShow.h"
#include "features/offers/piggybank/ui/PiggyBankUiController.h"
#include "features/offers/piggybank/ui/PiggyBankView.h"
#include "features/offers/piggybank/ui/PiggyBankViews.h"
#include "features/offers/piggybank/ui/PiggyBankWidgetController.h"
#include "features/shop/IProductsManager.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/popupqueue/IPopupQueueController.h"
#include "ui/widgetslots/IWidgetSlotsController.h"

void PiggyBankInstaller::InstallBindings(engine::di::Container& container) {
  PiggyBankViews::Register();
  container.Bind<IBinaryConfigCodec>().To<PiggyBankBinaryCodec>().AsSingle();
  // Bound by interface, so other classes ask for IPiggyBankStorage; the console command that needs
  // the concrete class has to cast to it.
  container.BindInterfacesTo<PiggyBankStorage>().AsSingle();
  container.BindInterfacesTo<PiggyBankDataProvider>().AsSingle();
  container.BindInterfacesTo<PiggyBankAvailabilityProvider>().AsSingle();
  container.BindInterfacesTo<PiggyBankDiscountController>().AsSingle();
  container.BindInterfacesTo<PiggyBankAccumulatorController>().AsSingle();
  container.BindInterfacesTo<PiggyBankPurchaseController>().AsSingle();
  container.BindInterfacesTo<PiggyBankUiController>().AsSingle();
  container.BindInterfacesTo<PiggyBankWidgetController>().AsSingle();
  container.BindInterfacesTo<PiggyBankAutoShow>().AsSingle();
  // No class here takes the commands as a dependency, so a lazy binding would never build them;
  // their constructor is what registers them with the console.
  container.Bind<PiggyBankCheats>().To<PiggyBankCheats>().AsSingle().NonLazy();
  // Either missing setting logs an error and skips only the view binding below. Keep new service
  // bindings above this check, or they would vanish along with the screen.
  if (!_piggyBankVisualSettings) {
    engine::Log::Error("PiggyBankInstaller: PiggyBankVisualSettings is not assigned.");
    return;
  }
  if (!_piggyBankVisualSettings->PiggyBankViewAssetReference) {
    engine::Log::Error("PiggyBankInstaller: Piggy bank popup asset reference is not assigned.");
    return;
  }
  // Ties PiggyBankView to the runtime key of its asset; both checks above must pass before the two
  // dereferences.
  container.BindInstance(ViewBinding::Of<PiggyBankView>(_piggyBankVisualSettings->PiggyBankViewAssetReference->RuntimeKey));
}
