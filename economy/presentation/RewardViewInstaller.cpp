#include "economy/presentation/RewardViewInstaller.h"

#include <typeindex>
#include <utility>
#include <vector>

#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksController.h"
#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "economy/presentation/AdOfferRewardView.h"
#include "economy/presentation/BuildingRewardPopup.h"
#include "economy/presentation/FightPopup.h"
#include "economy/presentation/FightPopupTemplates.h"
#include "economy/presentation/FightTrophyPopup.h"
#include "economy/presentation/IFightEndWindow.h"
#include "economy/presentation/LootViewRouter.h"
#include "economy/presentation/LootViewRouterTemplate.h"
#include "economy/presentation/MinigameResultViews.h"
#include "economy/presentation/MinigameRewardPopup.h"
#include "economy/presentation/PopupDetails.h"
#include "economy/presentation/PopupMediatorView.h"
#include "economy/presentation/RewardPopupViewRegistry.h"
#include "economy/presentation/TrophyController.h"
#include "engine/di/Container.h"
#include "engine/scene/Template.h"
#include "ui/ColorPresetBundle.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

RewardViewInstaller::RewardViewInstaller(std::string presetBundleFile, AssetReference resultMediatorPrefabReference,
                                         AssetReference lootViewRouterAssetReference,
                                         AssetReference fightPopupAssetReference,
                                         AssetReference fightTrophyPopupAssetReference)
    : _presetBundleFile(std::move(presetBundleFile)),
      _resultMediatorPrefabReference(std::move(resultMediatorPrefabReference)),
      _lootViewRouterAssetReference(std::move(lootViewRouterAssetReference)),
      _fightPopupAssetReference(std::move(fightPopupAssetReference)),
      _fightTrophyPopupAssetReference(std::move(fightTrophyPopupAssetReference)) {}

void RewardViewInstaller::InstallBindings(engine::di::Container& container) {
  // The templates the build carries, for the two references to resolve to.
  engine::Templates::Register(LootViewRouterTemplate::Name, LootViewRouterTemplate::Make());
  engine::Templates::Register(IFightEndWindow::TemplateName, LootViewRouterTemplate::MakeFightEndWindow());
  engine::Templates::Register(PopupMediatorView::TemplateName, PopupMediatorView::MakeTemplate());
  FightPopupTemplates::Register();
  engine::Templates::Register(MinigameRewardPopup::TemplateName, MinigameRewardPopup::MakeTemplate());
  engine::Templates::Register(AdOfferRewardView::TemplateName, AdOfferRewardView::MakeTemplate());
  BuildingRewardPopup::RegisterTemplate();
  // The UI kit binds the shipped bundle when it runs first; one binding serves both.
  if (!container.HasBinding<ColorPresetBundle>())
    container.BindInstance(std::make_shared<ColorPresetBundle>(ColorPresetBundle::Load(_presetBundleFile)));
  // Made with the container, so it hears of the first new character before any reward shows it.
  container.Bind<IRewardPopupDetails>()
      .FromMethod([](engine::di::Container& c) {
        return std::make_shared<PopupDetails>(c.Resolve<ColorPresetBundle>(), c.Resolve<ILocalization>(),
                                              c.Resolve<IDromaksController>(), c.Resolve<IDromakTemplatesProvider>());
      })
      .AsSingle()
      .NonLazy();
  container.BindInstance(ViewBinding::Of<LootViewRouter>(_lootViewRouterAssetReference.RuntimeKey));
  container.BindInstance(ViewBinding::Of<PopupMediatorView>(_resultMediatorPrefabReference.RuntimeKey));

  const std::vector<RewardPopupViewRegistry::MediatorType> supported{
      RewardPopupViewRegistry::MediatorType::Of<PopupMediatorView>()};
  // The mediator comes from the registry's cache and never waits on its load: the registry starts the load
  // when the services initialise, and a look-up before it has ended fails to resolve (and asks again). The
  // container keeps no instance of its own: the view is a scene object, and only the registry's reference
  // sees it destroyed, so every look-up reads the registry and one view serves them all.
  container.Bind<PopupMediatorView>().FromMethod([](engine::di::Container& c) {
    auto registry = c.Resolve<RewardPopupViewRegistry>();
    PopupMediatorView* view = registry->CachedMediatorInstance(typeid(PopupMediatorView));
    if (!view) registry->GetMediatorInstance(typeid(PopupMediatorView)).Forget();
    return std::shared_ptr<PopupMediatorView>(std::shared_ptr<void>(), view);
  });
  container.Bind<RewardPopupViewRegistry, IInitializable>()
      .FromMethod([supported](engine::di::Container& c) {
        return std::make_shared<RewardPopupViewRegistry>(supported, c.Resolve<IViewProvider>());
      })
      .AsSingle();
  // The fights' popups come with the result content: the result popup, which the end of a fight loads through
  // its provider, and the trophy popup of won fights, loaded once the game is up and that content is there.
  container.BindInstance(ViewBinding::Of<FightPopup>(_fightPopupAssetReference.RuntimeKey));
  container.BindInstance(ViewBinding::Of<FightTrophyPopup>(_fightTrophyPopupAssetReference.RuntimeKey));
  container.BindInterfacesTo<FightPopupProvider>().AsSingle();
  container.BindInterfacesTo<TrophyController>().AsSingle();
  // The mini-games' result popup, loaded with the result content, and the banner it opens a win with.
  container.BindInstance(ViewBinding::Of<MinigameRewardPopup>(MinigameRewardPopupKey));
  container.BindInterfacesTo<MinigameResultViews>().AsSingle();
  // The reward multiplier popup, loaded with the result content.
  container.BindInstance(ViewBinding::Of<AdOfferRewardView>(AdOfferRewardView::ContentKey));
  container.BindInterfacesTo<AdOfferRewardViews>().AsSingle();
  // The popup that announces a building changing hands, loaded with the result content.
  container.BindInstance(ViewBinding::Of<BuildingRewardPopup>(BuildingRewardPopup::Reference));
  container.BindInterfacesTo<BuildingRewardPopupViews>().AsSingle();
}
