/*
 * Binds the settings storage and the 1.36.0 import once each, under the interfaces their classes
 * list.
 */
#include "platform/UserSettingsInstaller.h"

#include "engine/di/Container.h"
#include "platform/UserSettingsMigrations.h"
#include "platform/UserSettingsStorage.h"

void UserSettingsInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<UserSettingsStorage>().AsSingle();
  container.BindInterfacesTo<UserSettingsMigration_1_36_0>().AsSingle();
}
