/*
 * Registers the quest dialogue and quest data codecs, each a single instance, under the shared
 * IBinaryConfigCodec interface.
 */
#include "goals/QuestsInstaller.h"

#include "engine/di/Container.h"
#include "goals/QuestBinaryCodecs.h"

void QuestsInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IBinaryConfigCodec>().To<QuestDialogueBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<QuestDataRawBinaryCodec>().AsSingle();
}
