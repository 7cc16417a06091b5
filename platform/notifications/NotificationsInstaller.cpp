/*
 * Registers the notifications storage and the migration of the old save under their interfaces,
 * each bound as a single instance.
 */
#include "platform/notifications/NotificationsInstaller.h"

#include "engine/di/Container.h"
#include "platform/notifications/NotificationsMigration_1_36_0.h"
#include "platform/notifications/NotificationsStorage.h"

void NotificationsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<NotificationsStorage>().AsSingle();
  container.BindInterfacesTo<NotificationsMigration_1_36_0>().AsSingle();
}
