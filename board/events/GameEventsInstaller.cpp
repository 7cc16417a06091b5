/*
 * Wires the board events into the container: rows, texts, storage, legacy import, codec, screen
 * and cheats. The constructors settle the images library beforehand, so the binding step can use
 * it without a null check. Templates and image databases are registered in the same pass as the
 * screen binding that relies on them.
 */
#include "board/events/GameEventsInstaller.h"

#include "board/GameEventsCheats.h"
#include "board/events/EventsBinaryCodec.h"
#include "board/events/EventsDataProvider.h"
#include "board/events/EventsLocalizationProvider.h"
#include "board/events/GameEventImages.h"
#include "board/events/GameEventScreen.h"
#include "board/events/GameEventScreenController.h"
#include "board/events/GameEventViews.h"
#include "board/events/GameEventsMigrations.h"
#include "board/events/GameEventsStorage.h"
#include "engine/di/Container.h"
#include "ui/ViewBinding.h"

GameEventsInstaller::GameEventsInstaller()
    : GameEventsInstaller(GameEventImagesLibrary::Load(GameEventImagesLibrary::DefaultPath())) {}

GameEventsInstaller::GameEventsInstaller(std::shared_ptr<GameEventImagesLibrary> images)
    : images_(std::move(images)) {
  // A null library becomes an empty one, which keeps images_ non-null for InstallBindings.
  if (!images_) images_ = std::make_shared<GameEventImagesLibrary>();
}

void GameEventsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<EventsDataProvider>().AsSingle();
  container.BindInterfacesTo<EventsLocalizationProvider>().AsSingle();
  container.BindInterfacesTo<GameEventsStorage>().AsSingle();
  container.BindInterfacesTo<GameEventsMigration_1_36_0>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<EventsBinaryCodec>().AsSingle();

  // The templates and databases the build carries, for the references to resolve to.
  GameEventViews::Register();
  images_->RegisterTemplates();
  container.BindInstance(images_);
  // The key is read at this point, so a different asset reference must be set before
  // InstallBindings runs.
  container.BindInstance(ViewBinding::Of<GameEventScreen>(_gameEventScreenAssetReference.RuntimeKey));
  container.BindInterfacesTo<GameEventScreenController>().AsSingle();
  // NonLazy has the cheats built even though nothing asks the container for them.
  container.Bind<GameEventsCheats>().AsSingle().NonLazy();
}
