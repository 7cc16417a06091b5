/*
 * Registers what a fight needs in the dependency container. Most services are bound by their
 * interfaces as singletons, so the slot, selection, squad and result controllers that work on one
 * fight share the same instances. The slot settings are assembled by a factory from template keys
 * and class sprites, the restart ad's behaviour is bound as transient, and the two cheat classes
 * are created eagerly. Slot templates are registered first, and only when a player is running.
 */
#include "fight/FightInstaller.h"

#include <memory>

#include "engine/Player.h"
#include "engine/di/Container.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/render/Sprite.h"
#include "features/offers/IAdPermissionController.h"
#include "features/offers/IAdRewardController.h"
#include "features/shop/IPremiumService.h"
#include "fight/AllySelectionController.h"
#include "fight/FightAllyResultsController.h"
#include "fight/FightBinaryCodecs.h"
#include "fight/FightCaseCheats.h"
#include "fight/FightCheats.h"
#include "fight/FightDataProvider.h"
#include "fight/FightEndController.h"
#include "fight/FightLocalizationProvider.h"
#include "fight/FightMigration_1_36_0.h"
#include "fight/FightRestartAdRewardBehavor.h"
#include "fight/FightRestartController.h"
#include "fight/FightSlotSettings.h"
#include "fight/FightSquadRouter.h"
#include "fight/FightStorage.h"
#include "fight/FightUIController.h"
#include "fight/FightUnloadController.h"
#include "fight/GangPresetFightSquad.h"
#include "fight/IFightBoard.h"
#include "fight/presentation/FightUIView.h"
#include "fight/presentation/intro/FightBeginController.h"
#include "fight/slots/AllyDragController.h"
#include "fight/slots/AllySlotsController.h"
#include "fight/slots/EnemySlotsController.h"
#include "fight/slots/FightSlotTemplates.h"
#include "ui/ViewBinding.h"
#include "ui/tutorial/ITooltipController.h"
#include "ui/tutorial/ITutorialController.h"

void FightInstaller::InstallBindings(engine::di::Container& container) {
  // Ties the view type to its content key, so the fight screen is found by FightUIViewKey.
  container.BindInstance(ViewBinding::Of<FightUIView>(FightUIViewKey));
  // The slot views the content names; registered with the running game (a container built alone has none).
  if (engine::Player::Current()) FightSlotTemplates::Register();
  // Built by a method because the settings are plain fields to be filled in. AsSingle keeps the
  // one filled object for all who ask.
  container.Bind<FightSlotSettings>()
      .FromMethod([] {
        auto settings = std::make_shared<FightSlotSettings>();
        // These three are references by key, whereas the enemy template below is built on the spot
        // and stored as an object.
        settings->_occupiedTemplate = AssetReference(FightSlotTemplates::OccupiedKey);
        settings->_selectableTemplate = AssetReference(FightSlotTemplates::SelectableKey);
        settings->_emptyTemplate = AssetReference(FightSlotTemplates::EmptyKey);
        settings->EnemyTemplate = FightSlotTemplates::MakeEnemy();
        settings->RatClassSprite = engine::Sprites::Get("class_rat");
        settings->FighterClassSprite = engine::Sprites::Get("class_fighter");
        settings->ToughguyClassSprite = engine::Sprites::Get("class_toughguy");
        return settings;
      })
      .AsSingle();
  container.BindInterfacesTo<FightUIController>().AsSingle();
  container.BindInterfacesTo<FightDataProvider>().AsSingle();
  // FightExperienceInstaller binds its own codec under this same interface, so the interface
  // stands for a group of codecs and not for one service.
  container.Bind<IBinaryConfigCodec>().To<FightBinaryCodec>().AsSingle();
  container.BindInterfacesTo<FightLocalizationProvider>().AsSingle();
  container.BindInterfacesTo<AllySlotsController>().AsSingle();
  container.BindInterfacesTo<EnemySlotsController>().AsSingle();
  container.BindInterfacesTo<AllySelectionController>().AsSingle();
  container.BindInterfacesTo<GangPresetFightSquad>().AsSingle();
  container.BindInterfacesTo<FightSquadRouter>().AsSingle();
  container.BindInterfacesTo<FightAllyResultsController>().AsSingle();
  container.BindInterfacesTo<AllyDragController>().AsSingle();
  container.BindInterfacesTo<FightRestartController>().AsSingle();
  // Made afresh for each watched restart ad, by the rewarded ads' behaviour factory.
  container.Bind<FightRestartAdRewardBehavor>().AsTransient();
  // The interface binding is transient like the concrete one above; a single instance here would
  // carry state from one ad to the next.
  container.Bind<ICustomAdRewardBehaviour>().To<FightRestartAdRewardBehavor>().AsTransient();
  container.BindInterfacesTo<FightUnloadController>().AsSingle();
  container.BindInterfacesTo<FightBeginController>().AsSingle();
  container.BindInterfacesTo<FightEndController>().AsSingle();
  container.BindInterfacesTo<FightStorage>().AsSingle();
  container.BindInterfacesTo<FightMigration_1_36_0>().AsSingle();
  // The developer commands, registered with the console of a development build.
  container.Bind<FightCheats>().AsSingle().NonLazy();
  container.Bind<FightCaseCheats>().AsSingle().NonLazy();
}
