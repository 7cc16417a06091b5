#include "economy/rewards/LootboxInstaller.h"

#include "economy/presentation/RewardContainerRenderer.h"
#include "economy/presentation/RewardFlowPresenter.h"
#include "economy/presentation/RewardWindow.h"
#include "economy/rewards/CaseMigrationController.h"
#include "economy/rewards/ICaseStorage.h"
#include "economy/rewards/ItemBehaviourFactory.h"
#include "economy/rewards/LootboxBinaryCodec.h"
#include "economy/rewards/LootboxCheats.h"
#include "economy/rewards/LootboxController.h"
#include "economy/rewards/LootboxDataProvider.h"
#include "economy/rewards/RandomDromakRewardController.h"
#include "economy/rewards/RewardDisplayLists.h"
#include "economy/rewards/RewardController.h"
#include "economy/rewards/RewardFlowCheats.h"
#include "economy/rewards/RewardsCheats.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "ui/IModalPopupController.h"
#include "ui/UINodes.h"

namespace {

constexpr const char* LootboxUIName = "LootboxUI";
// Above the board, the HUD and the double's bonus screen; below the overlay and the modal popups.
constexpr int LootboxUISortingOrder = 950;

// The persistent root of the reward window, made with the window.
engine::GameObject& MakeLootboxUI() {
  engine::GameObject& holder = engine::GameObject::CreateUI(LootboxUIName);
  ui_nodes::ScreenCanvas(holder, LootboxUISortingOrder);
  engine::Object::DontDestroyOnLoad(holder);
  return holder;
}

}  // namespace

void LootboxInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<LootboxDataProvider>().AsSingle();
  container.BindInterfacesTo<LootboxController>().AsSingle();
  container.BindInterfacesTo<RewardDisplayLists>().AsSingle();
  // Made when the container is built.
  container.BindInterfacesTo<ItemBehaviourFactory>().AsSingle().NonLazy();
  container.BindInterfacesTo<RewardController>().AsSingle().NonLazy();
  container.BindInterfacesTo<RandomDromakRewardController>().AsSingle().NonLazy();
  container.BindInterfacesTo<RandomDromakShardsRewardController>().AsSingle().NonLazy();
  // Turns the cases of a legacy save into lootboxes once the game is ready.
  container.BindInterfacesTo<CaseMigrationController>().AsSingle().NonLazy();
  container.Bind<IBinaryConfigCodec>().To<LootboxBinaryCodec>().AsSingle();
  // The one reward window, made from its template under its persistent root when the flow first needs it.
  container.Bind<IRewardWindow, RewardWindow>()
      .FromMethod([tmpl = RewardWindow::MakeTemplate()](engine::di::Container& c) {
        engine::GameObject& holder = MakeLootboxUI();
        RewardWindow* window = c.InstantiateTemplate<RewardWindow>(tmpl, &holder.transform());
        return std::shared_ptr<RewardWindow>(std::shared_ptr<void>(), window);
      })
      .AsSingle();
  container.Bind<IRewardPopupController>().To<RewardFlowPresenter>().AsSingle().NonLazy();
  // Made on first use.
  container.Bind<IRewardContainerRenderer>().To<RewardContainerRenderer>().AsSingle();
  // The developer commands of rewards and balances, registered in a development build.
  container.Bind<LootboxCheats>().AsSingle().NonLazy();
  container.Bind<RewardFlowCheats>().AsSingle().NonLazy();
  container.Bind<RewardsCheats>().AsSingle().NonLazy();
}
