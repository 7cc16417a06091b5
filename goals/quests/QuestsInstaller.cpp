#include "goals/quests/QuestsInstaller.h"

#include "engine/di/Container.h"
#include "goals/DailyLocalizationProvider.h"
#include "goals/quests/MapQuestProgressProvider.h"
#include "goals/quests/QuestBinaryCodecs.h"
#include "goals/quests/QuestDataProvider.h"
#include "goals/quests/QuestDialogueDataProvider.h"
#include "goals/quests/QuestScreenController.h"
#include "goals/quests/QuestScreenView.h"
#include "goals/quests/QuestTextsLeastForms.h"
#include "goals/quests/QuestViews.h"
#include "goals/quests/QuestsMigrations.h"
#include "goals/quests/QuestsStorage.h"
#include "goals/quests/QuestsUnlockLeastForm.h"
#include "ui/ViewBinding.h"

QuestsInstaller::QuestsInstaller() : QuestsInstaller(QuestImages::Load(QuestImages::DefaultPath())) {}

QuestsInstaller::QuestsInstaller(std::shared_ptr<QuestImagesLibrary> images) : images_(std::move(images)) {
  if (!images_) images_ = std::make_shared<QuestImagesLibrary>();
}

void QuestsInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IBinaryConfigCodec>().To<QuestDialogueBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<QuestDataRawBinaryCodec>().AsSingle();
  container.BindInterfacesTo<QuestScreenController>().AsSingle();
  container.BindInterfacesTo<QuestDataProvider>().AsSingle();
  container.BindInterfacesTo<MapQuestProgressProvider>().AsSingle();
  container.BindInterfacesTo<QuestDialogueDataProvider>().AsSingle();
  container.BindInterfacesTo<QuestLocalizationLeastForm>().AsSingle();
  container.BindInterfacesTo<QuestTriggerLocalizationLeastForm>().AsSingle();
  container.BindInterfacesTo<QuestsStorage>().AsSingle();
  container.BindInterfacesTo<QuestsMigrations::QuestsMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<QuestsUnlockLeastForm>().AsSingle();
  // The pass quests' texts, which the pass screen's quest rows show.
  container.BindInterfacesTo<DailyLocalizationProvider>().AsSingle();

  // The window's template and images databases, for the references to resolve to.
  QuestViews::Register();
  QuestImages::RegisterTemplates(*images_);
  container.BindInstance(images_);
  container.BindInstance(ViewBinding::Of<QuestScreenView>(_questScreenAssetReference.RuntimeKey));
}
