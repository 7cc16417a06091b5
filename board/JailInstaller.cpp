/*
 * Binds the provider and the controller by their interfaces and the codec as an
 * IBinaryConfigCodec, each with a single instance.
 */
#include "board/JailInstaller.h"

#include "board/JailBinaryCodec.h"
#include "board/JailController.h"
#include "board/JailDataProvider.h"
#include "engine/di/Container.h"

void JailInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<JailDataProvider>().AsSingle();
  container.BindInterfacesTo<JailController>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<JailBinaryCodec>().AsSingle();
}
