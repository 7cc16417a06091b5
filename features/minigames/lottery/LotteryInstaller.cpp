/*
 * Registers the lottery with the dependency container in two ways. The app-wide installer binds
 * asset keys for the views and single instances of the model and services, while the scene
 * installer binds view objects that already exist.
 */
#include "features/minigames/lottery/LotteryInstaller.h"

#include <memory>

#include "content/IRemoteAssetsManager.h"
#include "engine/di/Container.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameHubController.h"
#include "features/minigames/lottery/LotteryBinaryCodec.h"
#include "features/minigames/lottery/LotteryController.h"
#include "features/minigames/lottery/LotteryDataProvider.h"
#include "features/minigames/lottery/LotteryLocationView.h"
#include "features/minigames/lottery/LotteryModel.h"
#include "features/minigames/lottery/LotteryStorage.h"
#include "features/minigames/lottery/LotteryUIController.h"
#include "features/minigames/lottery/LotteryUIView.h"
#include "features/minigames/lottery/LotteryWheelView.h"
#include "features/minigames/lottery/TicketViews.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/tutorial/ITooltipController.h"

void LotteryInstaller::InstallBindings(engine::di::Container& container) {
  // These four bindings hand over only the runtime key of each view's asset reference, not a view
  // object.
  container.BindInstance(ViewBinding::Of<LotteryWheelView>(_lotteryWheelViewReference.RuntimeKey));
  container.BindInstance(ViewBinding::Of<LotteryLocationView>(_lotteryLocationViewReference.RuntimeKey));
  container.BindInstance(ViewBinding::Of<ErasableTicketView>(_erasableTicketViewReference.RuntimeKey));
  container.BindInstance(ViewBinding::Of<LotteryUIView>(_lotteryUIViewReference.RuntimeKey));
  // A single instance, because game state written by the controller has to be visible to whoever
  // else is given the model.
  container.Bind<LotteryModel>().To<LotteryModel>().AsSingle();
  container.BindInterfacesTo<LotteryStorage>().AsSingle();
  container.BindInterfacesTo<LotteryDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<LotteryBinaryCodec>().AsSingle();
  container.BindInterfacesTo<LotteryController>().AsSingle();
  container.BindInterfacesTo<LotteryUIController>().AsSingle();
}

// Each pointer is built with shared_ptr's aliasing constructor and an empty owner, so it has no
// reference count and does not delete the view. It also does not turn null when the view is
// destroyed, so it must not be used beyond the scene's lifetime. A view left unassigned gets no
// binding.
void LotteryMonoInstaller::InstallBindings(engine::di::Container& container) {
  // The scene owns the views; the bindings only point at them.
  if (_lotteryWheelView)
    container.Bind<LotteryWheelView>().FromInstance(
        std::shared_ptr<LotteryWheelView>(std::shared_ptr<void>(), _lotteryWheelView.get()));
  if (_lotteryLocationView)
    container.Bind<LotteryLocationView>().FromInstance(
        std::shared_ptr<LotteryLocationView>(std::shared_ptr<void>(), _lotteryLocationView.get()));
  if (_erasableTicketView)
    container.Bind<ErasableTicketView>().FromInstance(
        std::shared_ptr<ErasableTicketView>(std::shared_ptr<void>(), _erasableTicketView.get()));
}
