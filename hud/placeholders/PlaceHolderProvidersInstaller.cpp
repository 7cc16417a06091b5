/*
 * Registers the seventeen place providers of the HUD with the dependency container, each as a
 * single instance bound by the interfaces it implements. No place is looked up here; each provider
 * names the places it answers in its HandledTargets list.
 */
#include "hud/placeholders/PlaceHolderProvidersInstaller.h"

#include "engine/di/Container.h"
#include "features/raids/IRaidPlaceHolderViewProvider.h"
#include "features/shop/IShopLootboxUIController.h"
#include "features/shop/IShopUiController.h"
#include "fight/IFightSlots.h"
#include "hud/placeholders/BossfightPlaceHolderDataProvider.h"
#include "hud/placeholders/DromakCardPlaceHolderDataProvider.h"
#include "hud/placeholders/DromakPassPlaceHolderDataProvider.h"
#include "hud/placeholders/DromakPopupPlaceHolderDataProvider.h"
#include "hud/placeholders/FightPlaceHolderDataProvider.h"
#include "hud/placeholders/FightUiPlaceHolderDataProvider.h"
#include "hud/placeholders/GameEventPlaceHolderDataProvider.h"
#include "hud/placeholders/GameUiButtonsPlaceHolderDataProvider.h"
#include "hud/placeholders/GlobalMapPlaceHolderDataProvider.h"
#include "hud/placeholders/GrannyPlaceHolderDataProvider.h"
#include "hud/placeholders/MiniGameChancesPlaceHolderDataProvider.h"
#include "hud/placeholders/QuestPlaceHolderDataProvider.h"
#include "hud/placeholders/RaidPlaceHolderDataProvider.h"
#include "hud/placeholders/ShopBuyCasePlaceHolderDataProvider.h"
#include "hud/placeholders/ShopSelectCasePlaceHolderDataProvider.h"
#include "hud/placeholders/SlotSwapTooltipPlaceHolderProvider.h"
#include "hud/placeholders/TileWindowsPlaceHolderDataProvider.h"
#include "ui/IViewProvider.h"

void PlaceHolderProvidersInstaller::InstallBindings(engine::di::Container& container) {
  // In this order, which is the order the facade enters them in.
  container.BindInterfacesTo<QuestPlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<DromakCardPlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<ShopSelectCasePlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<ShopBuyCasePlaceHolderDataProvider>().AsSingle();
  // Covers only the fighter cards; the start button of the same screen has its own provider
  // further down.
  container.BindInterfacesTo<FightPlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<GlobalMapPlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<RaidPlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<DromakPassPlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<DromakPopupPlaceHolderDataProvider>().AsSingle();
  // Implements only the plain place interface, so it is not bound as a source of tutorial focus
  // targets.
  container.BindInterfacesTo<MiniGameChancesPlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<BossfightPlaceHolderDataProvider>().AsSingle();
  // Needs nothing injected: it reaches the HUD through GameUI::inst() on each request.
  container.BindInterfacesTo<GameUiButtonsPlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<TileWindowsPlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<FightUiPlaceHolderDataProvider>().AsSingle();
  // Like the granny and mini game providers, it takes IViewProvider in its constructor, so the
  // container must be able to supply one.
  container.BindInterfacesTo<GameEventPlaceHolderDataProvider>().AsSingle();
  // Its constructor begins loading the granny window, so creating the instance already has an
  // effect; a single instance also means one load state shared by both interfaces.
  container.BindInterfacesTo<GrannyPlaceHolderDataProvider>().AsSingle();
  container.BindInterfacesTo<SlotSwapTooltipPlaceHolderProvider>().AsSingle();
}
