/*
 * Wires the calendar into the container with one shared instance of each part. The controller
 * draws on the data provider and storage bound here, and also needs IRemoteConfigs (through the
 * provider) and IUniversalConditionsController, which other bindings must supply.
 */
#include "features/liveops/calendar/EventsCalendarInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "engine/di/Container.h"
#include "features/liveops/calendar/EventsCalendarBinaryCodec.h"
#include "features/liveops/calendar/EventsCalendarCheats.h"
#include "features/liveops/calendar/EventsCalendarController.h"
#include "features/liveops/calendar/EventsCalendarDataProvider.h"
#include "features/liveops/calendar/EventsCalendarStorage.h"

void EventsCalendarInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<IBinaryConfigCodec>().To<EventsCalendarBinaryCodec>().AsSingle();
  container.BindInterfacesAndSelfTo<EventsCalendarDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<EventsCalendarStorage>().AsSingle();
  // Bound as itself too, because StartEvent, CancelEvent and the other developer operations are
  // not on its interface.
  container.BindInterfacesAndSelfTo<EventsCalendarController>().AsSingle();
  container.Bind<EventsCalendarCheats>().AsSingle().NonLazy();
}
