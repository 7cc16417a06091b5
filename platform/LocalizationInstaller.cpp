/*
 * Binds the localization classes as single instances; the cheats are NonLazy because it is their
 * constructor that registers the console command.
 */
#include "platform/LocalizationInstaller.h"

#include "engine/di/Container.h"
#include "platform/DummyYandexInterfaceLanguage.h"
#include "platform/LocalizationCheats.h"
#include "platform/LocalizationProvider.h"

void LocalizationInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<LocalizationProvider>().AsSingle().NonLazy();
  container.BindInterfacesTo<DummyYandexInterfaceLanguage>().AsSingle();
  container.Bind<LocalizationCheats>().AsSingle().NonLazy();
}
