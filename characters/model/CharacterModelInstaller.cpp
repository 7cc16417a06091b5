/*
 * Binds the placeholder content eagerly, because its constructor does the registering and needs no
 * caller.
 */
#include "characters/model/CharacterModelInstaller.h"

#include "characters/model/CharacterModelContent.h"
#include "engine/di/Container.h"

void CharacterModelInstaller::InstallBindings(engine::di::Container& container) {
  container.Bind<CharacterModelContent>().AsSingle().NonLazy();
}
