/*
 * Registers the controllers behind the raid's stage screens with the dependency container. Each
 * binding offers a controller under its interfaces rather than its own class, and AsSingle makes
 * those interfaces share one instance, so state kept by a controller is the same for whoever asks
 * for it.
 */
#include "features/raids/RaidStageScreensInstaller.h"

#include "characters/IDromakShardsActiveMarker.h"
#include "core/ILocalization.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Container.h"
#include "features/offers/IAdsController.h"
#include "features/raids/BeforeFightScreenControllers.h"
#include "features/raids/IDromakInteractionController.h"
#include "features/raids/IEnemyDeckController.h"
#include "features/raids/IPerkInfoBuilder.h"
#include "features/raids/IPerksController.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidEventsDataProvider.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidMainDataProvider.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/IRaidRewardProvider.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/PerkScreenControllers.h"
#include "features/raids/RaidFightEndScreenController.h"
#include "features/raids/StageScreenControllers.h"
#include "features/shop/IGameCurrencySpend.h"
#include "features/shop/IPremiumService.h"

// Binds only the controllers. The IRaidScreenController that opens the screens, the raid state
// machine and the raid storage are not bound here, so the container has to get them from other
// installers.
void InstallRaidStageScreens(engine::di::Container& container) {
  container.BindInterfacesTo<BeforeFightScreenController>().AsSingle();
  container.BindInterfacesTo<DromakCardsViewController>().AsSingle();
  container.BindInterfacesTo<EnemyInfoScreenController>().AsSingle();
  container.BindInterfacesTo<FightScreenController>().AsSingle();
  container.BindInterfacesTo<CompleteRaidScreenController>().AsSingle();
  // The heal and perk controllers are bound separately although their screens belong to one raid
  // flow, so each can be replaced by changing its own line.
  container.BindInterfacesTo<HealForAdScreenController>().AsSingle();
  container.BindInterfacesTo<PerksSelectionScreenController>().AsSingle();
  container.BindInterfacesTo<PerksScreenController>().AsSingle();
  container.BindInterfacesTo<PerksForAdScreenController>().AsSingle();
  container.BindInterfacesTo<RaidFightEndScreenController>().AsSingle();
}
