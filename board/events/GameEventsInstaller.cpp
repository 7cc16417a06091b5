#include "board/events/GameEventsInstaller.h"

#include "board/events/EventsBinaryCodec.h"
#include "board/events/EventsDataProvider.h"
#include "board/events/EventsLocalizationProvider.h"
#include "board/events/GameEventsMigrations.h"
#include "board/events/GameEventsStorage.h"
#include "engine/di/Container.h"

void GameEventsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<EventsDataProvider>().AsSingle();
  container.BindInterfacesTo<EventsLocalizationProvider>().AsSingle();
  container.BindInterfacesTo<GameEventsStorage>().AsSingle();
  container.BindInterfacesTo<GameEventsMigration_1_36_0>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<EventsBinaryCodec>().AsSingle();
}
