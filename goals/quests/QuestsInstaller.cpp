/*
 * Wires the quest feature into the dependency container: codecs, data and text providers, the
 * quest save with its migration, the unlock controllers and the two windows. The constructors
 * settle the quest images library first, and InstallBindings then registers that library and the
 * daily one as templates and binds the same two objects for injection. Apart from the images and
 * the view bindings, entries are given by type, so this code creates none of those objects itself.
 * Some classes share one interface, and for the unlockers the order of the lines matters.
 */
#include "goals/quests/QuestsInstaller.h"

#include "board/IHeroStorage.h"
#include "characters/IDromakLocalizationProvider.h"
#include "core/ILocalization.h"
#include "engine/di/Container.h"
#include "goals/quests/DailyScreenView.h"
#include "goals/quests/IQuestBoard.h"
#include "goals/quests/IQuestDataProvider.h"
#include "goals/quests/IQuestLocalizationProvider.h"
#include "goals/quests/MapQuestProgressProvider.h"
#include "goals/quests/QuestBinaryCodecs.h"
#include "goals/quests/QuestDataProvider.h"
#include "goals/quests/QuestDialogueDataProvider.h"
#include "goals/quests/QuestScreenController.h"
#include "goals/quests/QuestScreenView.h"
#include "goals/quests/QuestLocalizationProvider.h"
#include "goals/quests/QuestTriggerLocalizationController.h"
#include "goals/quests/QuestTriggerLocalizations.h"
#include "goals/quests/QuestViews.h"
#include "goals/quests/QuestsMigrations.h"
#include "goals/quests/QuestsStorage.h"
#include "goals/quests/QuestUnlockControllers.h"
#include "goals/quests/QuestsUnlockController.h"
#include "ui/IHomeInteriorLocalizationProvider.h"
#include "ui/ViewBinding.h"

// Loads the library from the default path and hands it to the other constructor, so a null result
// of the load meets the same fallback there.
QuestsInstaller::QuestsInstaller() : QuestsInstaller(QuestImages::Load(QuestImages::DefaultPath())) {}

QuestsInstaller::QuestsInstaller(std::shared_ptr<QuestImagesLibrary> images) : images_(std::move(images)) {
  // InstallBindings dereferences images_, so a null argument is swapped for an empty library here.
  if (!images_) images_ = std::make_shared<QuestImagesLibrary>();
}

void QuestsInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IBinaryConfigCodec>().To<QuestDialogueBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<QuestDataRawBinaryCodec>().AsSingle();
  container.BindInterfacesTo<QuestScreenController>().AsSingle();
  container.BindInterfacesTo<QuestDataProvider>().AsSingle();
  container.BindInterfacesTo<MapQuestProgressProvider>().AsSingle();
  container.BindInterfacesTo<QuestDialogueDataProvider>().AsSingle();
  container.BindInterfacesTo<QuestLocalizationProvider>().AsSingle();
  // Each trigger text class has its own line, up to the controller at the end of the run. A new
  // one needs a line too, since nothing here finds such classes by itself.
  container.BindInterfacesTo<WinTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<WinAttackTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<GetSportTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<LocalizedTextTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<BuyBusinessTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<BuyGoodsTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<CollectRubTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<GetKioskTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<SellGoodsTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<UpgradeHomeTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<ReachLevelTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<UpgradeBusinessCountTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<UpgradeKiosksCountTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<UpgradeBusinessTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<UpgradeKioskTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<UpgradeKioskTotalTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<UpgradeDrmoakTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<OwnRubTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<PlayMinigamesTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<WinSmallTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<UpgradeDromakLevelsTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<UpgradeNDromaksLevelsTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<SpendTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<SpendShopTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<ThrowDoubleTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<UpgradeKioskByGoodsIdTriggerLocalization>().AsSingle();
  container.BindInterfacesTo<QuestTriggerLocalizationController>().AsSingle();
  container.BindInterfacesTo<QuestsStorage>().AsSingle();
  // Bound as an ILegacyPlayerDataMigration, the interface the class lists; its DataType is the
  // same QuestsModel that QuestsStorage holds.
  container.BindInterfacesTo<QuestsMigrations::QuestsMigration_1_36_0>().AsSingle();
  // Takes the classes bound below as its list of IQuestUnlockController and asks the first whose
  // TriggerType equals the goal's kind, so of two that report the same kind only the earlier line
  // would be used.
  container.BindInterfacesTo<QuestsUnlockController>().AsSingle();
  // The order decides which unlocker serves a goal kind.
  container.BindInterfacesTo<BuyBusinessUnlockController>().AsSingle();
  container.BindInterfacesTo<BuyKioskUnlockController>().AsSingle();
  container.BindInterfacesTo<UpgradeBusinessesUnlockController>().AsSingle();
  container.BindInterfacesTo<UpgradeKioskUnlockController>().AsSingle();
  container.BindInterfacesTo<UpgradeBusinessesTotalUnlockController>().AsSingle();
  container.BindInterfacesTo<UpgradeKioskTotalUnlockController>().AsSingle();
  container.BindInterfacesTo<GetKioskUnlockController>().AsSingle();
  container.BindInterfacesTo<ClaimKioskUnlockController>().AsSingle();
  container.BindInterfacesTo<ReclaimKioskUnlockController>().AsSingle();

  // The window's template and images databases, for the references to resolve to.
  QuestViews::Register();
  // The objects registered here are the very ones bound just below, so both steps must use the
  // same pointers.
  QuestImages::RegisterTemplates(*images_);
  DailyImages::RegisterTemplates(*dailyImages_);
  container.BindInstance(images_);
  container.BindInstance(dailyImages_);
  // Ties each view class to the runtime key of its own asset reference, built in the header from
  // "quest_screen" and "daily_screen", so the two keys must not be swapped between these lines.
  container.BindInstance(ViewBinding::Of<QuestScreenView>(_questScreenAssetReference.RuntimeKey));
  container.BindInstance(ViewBinding::Of<DailyScreenView>(_dailyScreenAssetReference.RuntimeKey));
}
