#include "playerdata/EncryptionInstaller.h"

#include "engine/di/Container.h"
#include "playerdata/AESEncryption.h"

void EncryptionInstaller::InstallBindings(engine::di::Container& container) {
  // The settings go in as a construction argument, not a binding, so nothing else can resolve the key.
  container.BindInterfacesTo<AESEncryption>().AsSingle().WithArguments(settings_);
}
