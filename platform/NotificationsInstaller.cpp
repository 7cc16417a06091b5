/*
 * Binds the notifications storage and the 1.36.0 migration as single instances under the
 * interfaces they implement.
 */
#include "platform/NotificationsInstaller.h"

#include "engine/di/Container.h"
#include "platform/NotificationsMigration_1_36_0.h"
#include "platform/NotificationsStorage.h"

void NotificationsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<NotificationsStorage>().AsSingle();
  container.BindInterfacesTo<NotificationsMigration_1_36_0>().AsSingle();
}
