#include "goals/quests/QuestsInstaller.h"

#include "engine/di/Container.h"
#include "goals/quests/QuestBinaryCodecs.h"
#include "goals/quests/QuestDataProvider.h"
#include "goals/quests/QuestDialogueDataProvider.h"
#include "goals/quests/QuestsMigrations.h"
#include "goals/quests/QuestsStorage.h"
#include "goals/quests/QuestsUnlockLeastForm.h"

void QuestsInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IBinaryConfigCodec>().To<QuestDialogueBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<QuestDataRawBinaryCodec>().AsSingle();
  container.BindInterfacesTo<QuestDataProvider>().AsSingle();
  container.BindInterfacesTo<QuestDialogueDataProvider>().AsSingle();
  container.BindInterfacesTo<QuestsStorage>().AsSingle();
  container.BindInterfacesTo<QuestsMigrations::QuestsMigration_1_36_0>().AsSingle();
  container.BindInterfacesTo<QuestsUnlockLeastForm>().AsSingle();
}
