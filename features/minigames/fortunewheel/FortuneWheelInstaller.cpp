/*
 * Registers the wheel's views and services with the container, pairing each view type with the
 * runtime key of its asset reference. The bindings made through interfaces let the controller
 * depend on storage, table and dialogue without naming their classes.
 */
#include "features/minigames/fortunewheel/FortuneWheelInstaller.h"

#include "content/IRemoteAssetsManager.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Container.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameDialogues.h"
#include "features/minigames/fortunewheel/FortuneWheelBinaryCodec.h"
#include "features/minigames/fortunewheel/FortuneWheelController.h"
#include "features/minigames/fortunewheel/FortuneWheelDataProvider.h"
#include "features/minigames/fortunewheel/FortuneWheelDialogueController.h"
#include "features/minigames/fortunewheel/FortuneWheelStorage.h"
#include "features/minigames/fortunewheel/NewFortuneWheelView.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

void FortuneWheelInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInstance(ViewBinding::Of<NewFortuneWheelView>(_fortuneWheelViewAssetReference.RuntimeKey));
  container.BindInstance(ViewBinding::Of<FortuneWheelScreenCanvas>(_fortuneWheelScreenCanvasAssetReference.RuntimeKey));
  // These objects keep state in their fields: the weights, the parsed table, the dialogue timer
  // and the running spin. Single instances make all users share that state; a second storage, for
  // example, would hold its own weights.
  container.BindInterfacesTo<FortuneWheelStorage>().AsSingle();
  container.BindInterfacesTo<FortuneWheelDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<FortuneWheelBinaryCodec>().AsSingle();
  container.Bind<IFortuneWheelDialogueController>().To<FortuneWheelDialogueController>().AsSingle();
  container.BindInterfacesTo<FortuneWheelController>().AsSingle();
}
